#pragma once

#include "UI/Buttons/IButtonClick.h"

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Animator;
class UIImage;
} // namespace engine

/// The game's standard button. A press plays "Pressed", a release "Released", a finger that slides
/// off before lifting "Cancel" (and no click); the click is raised only after a cooldown of real
/// time that begins at the release, and presses during the cooldown are ignored. The cooldown runs
/// on unscaled time, so the button works while the game is paused. Needs an Animator on its own
/// object (set on unscaled time here) whose controller declares the three triggers, and an image on
/// its own object that catches the pointer.
class CustomButtonAnimation : public engine::Component,
                              public IButtonClick,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    static constexpr double DefaultCooldown = 0.6;
    static constexpr const char* PressedTrigger = "Pressed";
    static constexpr const char* ReleasedTrigger = "Released";
    static constexpr const char* CancelTrigger = "Cancel";

    /// Raised once per click, after the cooldown; handlers in subscription order.
    engine::Event<>& OnClick() override { return _onClick; }

    /// Real seconds from release to click (default 0.6); negative values are taken as 0.
    double Cooldown() const { return _cooldown; }
    void SetCooldown(double seconds) { _cooldown = seconds < 0 ? 0 : seconds; }

    /// Between a press and its release or cancel.
    bool IsPressed() const { return _isPressed; }
    /// Between a release and its click, or until the wait for it ends otherwise: its object going
    /// inactive stops the wait and loses the click.
    bool IsCoolingDown() const { return _isCooldown; }

    /// Idle: plays "Pressed" and becomes Pressed. Otherwise nothing.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    /// Pressed: plays "Released" and starts the cooldown, or, when a drag took the press away,
    /// plays "Cancel" and becomes Idle without a click. Otherwise nothing.
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    /// Pressed: plays "Cancel" and becomes Idle without a click. Otherwise nothing.
    void OnPointerExit(const engine::PointerEventData& eventData) override;

protected:
    /// Takes the animator and the pointer-catching image of its own object.
    void OnCreate() override;
    /// A hidden button forgets its press; its cooldown ends with the routine that waits it out, so a
    /// button hidden during it works again when shown.
    void OnDisable() override;

    /// The image on its own object that catches the pointer; null when there is none.
    engine::UIImage* InteractibleImage() const { return _interactibleImage.Get(); }

private:
    engine::Routine ClickAfterCooldown();
    void SetTrigger(const char* trigger);

    engine::Event<> _onClick;
    double _cooldown = DefaultCooldown;
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::UIImage> _interactibleImage;
    bool _isPressed = false;
    bool _isCooldown = false;
};
