/*
 * Shows one upgrade's bonus as a percentage label. SetParts and Initialize supply the tag, texts
 * and service that OnStart uses to write the name once and the value for the first time. Each
 * later purchase event reads the bonus again and rewrites only the value.
 */
#include "UI/MainMenu/UpgradeStatPercent.h"

#include "Game/Upgrades/CharacterBonus.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Game/Upgrades/Upgrades.h"
#include "UI/MainMenu/StatNumberText.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace UI {

void UpgradeStatPercent::SetParts(const UpgradeTag* tag, engine::Text* displayTextName, engine::Text* displayText) {
    _tag = tag;
    _displayTextName = displayTextName ? displayTextName->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _displayText = displayText ? displayText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void UpgradeStatPercent::Initialize(Upgrades& upgrades) { _upgrades = upgrades.GetWeakAs<Upgrades>(); }

void UpgradeStatPercent::OnStart() {
    // Falls back to this object's own text before the first UpdateText, which would otherwise have
    // nowhere to write.
    if (!_displayText.Get()) {
        if (auto* own = GetGameObject().GetComponent<engine::Text>()) _displayText = own->GetWeakAs<engine::Text>();
    }
    if (Upgrades* upgrades = _upgrades.Get()) {
        upgrades->OnUpgradePurchased.Subscribe(*this, [this] { UpdateText(GetBonusValue()); });
    }
    ShowName();
    UpdateText(GetBonusValue());
}

void UpgradeStatPercent::ShowName() {
    Upgrades* upgrades = _upgrades.Get();
    const UpgradeInfo* info = upgrades && _tag ? upgrades->Find(*_tag) : nullptr;
    if (!info) {
        // The template's own text stays: a blank name would hide that the data lacks this upgrade.
        engine::Log::WarningF("UpgradeStatPercent on {}: no upgrade found for its tag", GetGameObject().Name());
        return;
    }
    if (engine::Text* name = _displayTextName.Get()) name->SetText(info->Name());
}

// A missing service, tag or bonus gives 0, so the label reads "100%", the plain base.
double UpgradeStatPercent::GetBonusValue() const {
    Upgrades* upgrades = _upgrades.Get();
    CharacterBonus* bonus = upgrades && _tag ? upgrades->TryGetBonus(*_tag) : nullptr;
    return bonus ? bonus->Value() : 0.0;
}

void UpgradeStatPercent::UpdateText(double bonus) {
    if (engine::Text* text = _displayText.Get()) {
        // Rounding happens on the fraction, before the scaling, so the label moves in whole
        // percents: 0.304 becomes 0.30 and shows "130%".
        text->SetText(StatNumberText::General(100.0 + 100.0 * StatNumberText::RoundToCents(bonus)) + "%");
    }
}

} // namespace UI
