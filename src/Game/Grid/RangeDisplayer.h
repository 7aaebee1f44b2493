#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

namespace engine {
class CircleCollider;
class SpriteRenderer;
} // namespace engine
class IInteractable;
class InputManager;

/// Shows the attack range of the tapped tower or hero as a faded circle, one at a time. Its fades
/// run on game time, so they stand still while the match is paused.
class RangeDisplayer : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(InputManager& inputManager);

    /// Scene data: seconds of one fade.
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

    /// Places the circle on the collider's centre, sized to its radius, and fades it in.
    void Show(engine::CircleCollider& collider);
    /// Hides the circle only while it shows `collider` (a dying attacker or hero calls it).
    void TryToHide(const engine::CircleCollider& collider);
    /// Fades the circle out and forgets its collider.
    void Hide();
    /// The collider whose range is shown; null while hidden.
    engine::CircleCollider* CurrentTarget() const { return _currentTarget.Get(); }

protected:
    /// Subscribes to the taps and measures the circle sprite.
    void OnStart() override;
    /// Follows the shown collider's radius, which grows with evolutions.
    void PhysicsUpdate() override;

private:
    void HandlePointerDown(IInteractable* interactable, engine::Vector2 position, bool isOverInteractableUI);
    /// The range collider of the tapped tower's first active attacker; null for anything else.
    static engine::CircleCollider* TowerRange(IInteractable* interactable);
    void FadeTo(float alpha);
    void ScaleTo(const engine::CircleCollider& collider);

    float _fadeDuration = 0.2f;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
    /// The circle's radius in world units at scale 1.
    float _spriteRadius = 0.5f;
    engine::Weak<InputManager> _inputManger;
    engine::Weak<engine::CircleCollider> _currentTarget;
    engine::Tween _fade;
};
