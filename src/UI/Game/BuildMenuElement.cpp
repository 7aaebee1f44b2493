/*
 * Drives the parts of one ring button through weak handles, and each call skips a part that is
 * missing or gone. Setup fills in the contents and records whether the button is disabled; from
 * then on EnableButton and DisableButton reach SetDimmed only while that flag is false. Dimming
 * works on two parts at once: the canvas group taken in OnCreate carries the alpha, and the button
 * given to SetParts carries the press.
 */
#include "UI/Game/BuildMenuElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

namespace {

/// A refund reads as money coming back.
constexpr engine::Color SellPriceColor{0, 1, 0, 1};

using engine::WeakOf;

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

} // namespace

void BuildMenuElement::SetParts(engine::UIImage* image, engine::Button* button, engine::Text* price,
                                engine::GameObject* selectedIndicator, engine::GameObject* lockIcon) {
    _image = WeakOf(image);
    _button = WeakOf(button);
    _price = WeakOf(price);
    // The null check comes first because GetWeak is called through the pointer; a null part
    // becomes an empty handle that later calls skip.
    _selectedIndicator = selectedIndicator ? selectedIndicator->GetWeak() : engine::Weak<engine::GameObject>{};
    _lockIcon = lockIcon ? lockIcon->GetWeak() : engine::Weak<engine::GameObject>{};
}

void BuildMenuElement::OnCreate() { _canvasGroup = WeakOf(GetGameObject().GetComponent<engine::CanvasGroup>()); }

engine::Button* BuildMenuElement::Setup(const std::string& icon, int price, bool isSell, bool isDisabled) {
    Deselect();
    if (engine::UIImage* image = _image.Get()) {
        if (icon.empty()) image->GetGameObject().SetActive(false);
        else image->SetSprite(icon);
    }
    engine::Button* button = _button.Get();
    if (engine::Text* label = _price.Get()) label->GetGameObject().SetActive(!isDisabled);
    if (button) button->SetEnabled(!isDisabled);
    _isDisabled = isDisabled;
    // Goes straight to SetDimmed: with _isDisabled already set, DisableButton would return without
    // dimming anything.
    if (isDisabled) SetDimmed(true);
    // The text is written even for a disabled button, whose label object was switched off above. A
    // price of 50 reads "+50" for a sale and "50" otherwise.
    if (engine::Text* label = _price.Get()) {
        if (isSell) {
            label->SetColor(SellPriceColor);
            label->SetText(fmt::format("+{}", price));
        } else {
            label->SetText(fmt::format("{}", price));
        }
    }
    return button;
}

void BuildMenuElement::DisableButton() {
    if (!_isDisabled) SetDimmed(true);
}

void BuildMenuElement::EnableButton() {
    if (!_isDisabled) SetDimmed(false);
}

void BuildMenuElement::SetDimmed(bool dimmed) {
    // Group and button are checked separately, so a template without a canvas group still blocks
    // presses and merely keeps its alpha.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(dimmed ? DimmedAlpha : 1);
    if (engine::Button* button = _button.Get()) button->SetInteractable(!dimmed);
}

void BuildMenuElement::Lock() { SetActive(_lockIcon, true); }
void BuildMenuElement::UnLock() { SetActive(_lockIcon, false); }
void BuildMenuElement::Select() { SetActive(_selectedIndicator, true); }
void BuildMenuElement::Deselect() { SetActive(_selectedIndicator, false); }
