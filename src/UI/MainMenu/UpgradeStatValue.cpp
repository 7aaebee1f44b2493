/*
 * Shows the current value of one stat in a text and the name of the upgrade behind its tag in
 * another. The texts, the stat and the two services are handed over first; OnStart then registers
 * the stat, subscribes to its value and looks the name up, so parts given later miss that wiring.
 * From there value changes reach the text through the subscription until OnDestroy ends it.
 */
#include "UI/MainMenu/UpgradeStatValue.h"

#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Game/Upgrades/Upgrades.h"
#include "UI/MainMenu/StatNumberText.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace UI {

namespace {

using engine::WeakOf;

} // namespace

UpgradeStatValue::UpgradeStatValue() = default;
UpgradeStatValue::~UpgradeStatValue() = default;

void UpgradeStatValue::SetParts(double defaultValue, const UpgradeTag* tag, engine::Text* displayTextName,
                                engine::Text* displayText) {
    _stat = std::make_unique<UpgradeableStat>(defaultValue, tag);
    SetTexts(displayTextName, displayText);
}

void UpgradeStatValue::SetTexts(engine::Text* displayTextName, engine::Text* displayText) {
    _displayTextName = WeakOf(displayTextName);
    _displayText = WeakOf(displayText);
}

void UpgradeStatValue::Initialize(UpgradeStatsSystem& upgradeStatsSystem, Upgrades& upgrades) {
    _upgradeStatsSystem = upgradeStatsSystem.GetWeakAs<UpgradeStatsSystem>();
    _upgrades = upgrades.GetWeakAs<Upgrades>();
}

void UpgradeStatValue::OnStart() {
    if (!_displayText.Get()) _displayText = WeakOf(GetGameObject().GetComponent<engine::Text>());
    // A label set up through SetTexts alone has no stat and ends here, which also lets ShowName
    // use the stat unchecked.
    if (!_stat) return;
    if (UpgradeStatsSystem* registry = _upgradeStatsSystem.Get()) _registration = registry->RegisterStatScoped(*_stat);
    _valueSubscription = _stat->Subscribe([this](const double& value) {
        if (engine::Text* text = _displayText.Get()) {
            text->SetText(StatNumberText::General(StatNumberText::RoundToCents(value)));
        }
    });
    ShowName();
}

void UpgradeStatValue::ShowName() {
    Upgrades* upgrades = _upgrades.Get();
    const UpgradeTag* tag = _stat->Tag();
    // A service that is gone, a null tag and a tag without an upgrade all give null and so the
    // same warning.
    const UpgradeInfo* info = upgrades && tag ? upgrades->Find(*tag) : nullptr;
    if (!info) {
        // The template's own text stays: a blank name would hide that the data lacks this upgrade.
        engine::Log::WarningF("UpgradeStatValue on {}: no upgrade found for its stat's tag", GetGameObject().Name());
        return;
    }
    if (engine::Text* name = _displayTextName.Get()) name->SetText(info->Name());
}

void UpgradeStatValue::OnDestroy() {
    _valueSubscription.Dispose();
    _registration.Dispose();
}

} // namespace UI
