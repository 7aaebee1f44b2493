#include "UI/Buttons/CustomButtonAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Wait.h"
#include "engine/ui/UIImage.h"

#include <memory>

void CustomButtonAnimation::OnCreate() {
    engine::GameObject& object = GetGameObject();
    if (auto* animator = object.GetComponent<engine::Animator>()) {
        // Buttons are pressed in the pause and end menus, while the game's time stands still.
        animator->SetUnscaledTime(true);
        _animator = animator->GetWeakAs<engine::Animator>();
    } else {
        engine::Log::ErrorF("Button '{}' has no Animator; it clicks without its press animations", object.Name());
    }
    if (auto* image = object.GetComponent<engine::UIImage>()) _interactibleImage = image->GetWeakAs<engine::UIImage>();
}

void CustomButtonAnimation::OnDisable() { _isPressed = false; }

void CustomButtonAnimation::OnPointerDown(const engine::PointerEventData&) {
    if (_isPressed || _isCooldown) return;
    _isPressed = true;
    SetTrigger(PressedTrigger);
}

void CustomButtonAnimation::OnPointerUp(const engine::PointerEventData& eventData) {
    if (!_isPressed) return;
    // A drag that began on the button (a list scrolled from it) takes the press away, as sliding off does.
    if (eventData.Dragging) {
        _isPressed = false;
        SetTrigger(CancelTrigger);
        return;
    }
    _isPressed = false;
    _isCooldown = true;
    SetTrigger(ReleasedTrigger);
    StartRoutine(ClickAfterCooldown());
}

void CustomButtonAnimation::OnPointerExit(const engine::PointerEventData&) {
    if (!_isPressed) return;
    _isPressed = false;
    SetTrigger(CancelTrigger);
}

engine::Routine CustomButtonAnimation::ClickAfterCooldown() {
    // However the routine ends, the cooldown ends with it: also when its object goes inactive while
    // the button is already disabled, which runs no second OnDisable, so nothing else would clear it.
    auto endCooldown = [button = GetWeakAs<CustomButtonAnimation>()](bool* cooling) {
        if (button) *cooling = false;
    };
    std::unique_ptr<bool, decltype(endCooldown)> cooldown(&_isCooldown, endCooldown);
    // A routine never resumes in the frame it began waiting, so even a cooldown of 0 clicks on a
    // later frame than the release.
    co_await engine::Wait::RealSeconds(_cooldown);
    cooldown.reset(); // idle again before the handlers run
    _onClick.Invoke();
}

void CustomButtonAnimation::SetTrigger(const char* trigger) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(trigger);
}
