/*
 * Keeps an on/off value and its check graphic in step, with value changes going through
 * SetIsOnWithoutNotify.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnWithoutNotify(isOn);
    // Raised last, so listeners already find the new value and the check graphic updated.
    OnValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _check = graphic ? graphic->GetWeakAs<Graphic>() : Weak<Graphic>{};
    ShowCheck();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowCheck() {
    if (Graphic* check = _check.Get()) check->SetEnabled(_isOn);
}

} // namespace engine
