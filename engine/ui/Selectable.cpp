/*
 * Turns pointer state and interactability into a tint on one target graphic. The pointer handlers
 * and the setters change their field and then call RefreshLook, which picks the tint from the
 * current state; LateUpdate runs it again to catch changes made elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::OnCreate() { RefreshLook(); }

void Selectable::OnDisable() {
    // Cleared so that a press cut short by disabling does not still count once the component is
    // enabled again.
    _pointerDown = false;
    _pointerInside = false;
    RefreshLook();
}

void Selectable::LateUpdate() { RefreshLook(); }

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    // Found on first use, so a graphic added after the button still becomes its target.
    if (!_targetSet && !_target.Get())
        if (auto* graphic = GetGameObject().GetComponent<Graphic>()) _target = graphic->GetWeakAs<Graphic>();
    return _target.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = _target.Get()) old->SetStateTint(Color::White());
    _target = graphic ? graphic->GetWeakAs<Graphic>() : Weak<Graphic>{};
    // Set for null as well, which stops TargetGraphic from looking up a graphic on this object
    // again.
    _targetSet = true;
    RefreshLook();
}

void Selectable::SetNormalColor(Color color) {
    _normal = color;
    RefreshLook();
}

void Selectable::SetPressedColor(Color color) {
    _pressed = color;
    RefreshLook();
}

void Selectable::SetDisabledColor(Color color) {
    _disabled = color;
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pointerDown = true;
    _pointerInside = true;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pointerDown = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _pointerInside = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    // _pointerDown stays set, so sliding back on with the finger still down shows the pressed look
    // again.
    _pointerInside = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    // Unlike IsInteractable, this leaves out the active-and-enabled test, so disabling the
    // component does not by itself dim the graphic.
    bool interactable = _interactable && CanvasGroup::InteractableAt(GetGameObject());
    target->SetStateTint(!interactable ? _disabled : IsPressed() ? _pressed : _normal);
}

} // namespace engine
