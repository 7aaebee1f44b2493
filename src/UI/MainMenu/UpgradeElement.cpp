/*
 * Drives one upgrade row, whose state is pushed in by its owner. OnCreate finds the button and
 * canvas group, Setup stores the name and maximum level, and UpdateStatus then uses both to choose
 * between the price and the maximum look. Setup, UpdateStatus and the Show fade all write the same
 * canvas group alpha, so the last writer decides how visible the row is.
 */
#include "UI/MainMenu/UpgradeElement.h"

#include "Game/Upgrades/UpgradeInfo.h"
#include "Utility/Roman.h"

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace UI {

namespace {

using engine::WeakOf;

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

constexpr float UnaffordableAlpha = 0.5f;
constexpr engine::Color MaxColor{1, 0, 0, 1};

} // namespace

void UpgradeElement::SetParts(Parts parts) {
    _title = WeakOf(parts.Title);
    _description = WeakOf(parts.Description);
    _price = WeakOf(parts.Price);
    _icon = WeakOf(parts.Icon);
    _buyDisplay = WeakOf(parts.BuyDisplay);
    _upgradeDisplay = WeakOf(parts.UpgradeDisplay);
}

void UpgradeElement::OnCreate() {
    if (auto* button = GetGameObject().GetComponentInChildren<engine::Button>(true)) {
        _button = button->GetWeakAs<engine::Button>();
        button->AddListener([this] { OnLevelPurchased.Invoke(); });
    }
    _canvasGroup = WeakOf(GetGameObject().GetComponent<engine::CanvasGroup>());
}

engine::Button* UpgradeElement::Button() const { return _button.Get(); }

void UpgradeElement::Setup(const UpgradeInfo& info) {
    _titleName = info.Name();
    if (engine::Text* description = _description.Get()) description->SetText(info.Description());
    if (engine::UIImage* icon = _icon.Get()) icon->SetSprite(info.IconSprite());
    SetAlpha(0);
    _maxLevel = info.MaxLevel();
}

// Needs Setup first: until then the maximum level is 0, so level 0 would count as the maximum.
void UpgradeElement::UpdateStatus(int level, const std::string& price, bool canBuy, bool owned) {
    if (engine::Text* title = _title.Get()) title->SetText(_titleName + " " + Roman::IntToRoman(level));
    engine::Button* button = _button.Get();
    engine::Text* priceText = _price.Get();
    // The test is for equality: with a maximum of 5, level 4 still shows a price and level 5 shows
    // the maximum text.
    if (level != _maxLevel) {
        if (priceText) priceText->SetText(price);
        SetActive(_buyDisplay, !owned);
        SetActive(_upgradeDisplay, owned);
        if (button) button->SetInteractable(canBuy);
        SetAlpha(canBuy ? 1.0f : UnaffordableAlpha);
        return;
    }
    // This path leaves the alpha alone, so after Setup a row at its maximum stays invisible until
    // Show fades it in.
    if (button) button->SetInteractable(false);
    if (priceText) {
        priceText->SetText(MaxText);
        priceText->SetColor(MaxColor);
    }
}

void UpgradeElement::Show(int duration) {
    // Stops a fade still running, so that two tweens do not write different alphas to the same
    // row.
    _fade.Kill();
    _fade = EngineRef().Tweens().Number(0, 1, duration, [this](float alpha) { SetAlpha(alpha); });
    _fade.SetLink(*this);
}

void UpgradeElement::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

} // namespace UI
