/*
 * Turns pointer events into one circle that is moved, scaled and faded. A tap reaches
 * HandlePointerDown, which looks for a range collider on a tower or hero and ends in Show or Hide.
 * Both keep _currentTarget up to date, and PhysicsUpdate reads it to rescale the circle. The
 * position is set in Show alone.
 */
#include "Game/Grid/RangeDisplayer.h"

#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/InputManager.h"
#include "Game/HeroSystem/BaseHero.h"

#include "engine/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>

namespace {
/// The alpha of a shown circle.
constexpr float ShownAlpha = 0.5f;
} // namespace

void RangeDisplayer::Initialize(InputManager& inputManager) { _inputManger = inputManager.GetWeakAs<InputManager>(); }

void RangeDisplayer::OnStart() {
    if (InputManager* input = _inputManger.Get()) {
        input->OnPointerDown.Subscribe(*this,
                                       [this](IInteractable* interactable, engine::Vector2 position, bool overUI) {
                                           HandlePointerDown(interactable, position, overUI);
                                       });
        input->OnPointerDownUI.Subscribe(*this, [this] { Hide(); });
    }
    // A sprite 4 units wide gives a radius of 2. Without a renderer the default radius stays and
    // FadeTo does nothing.
    if (auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>()) {
        _spriteRenderer = renderer->GetWeakAs<engine::SpriteRenderer>();
        // Our sprites are stretched to the renderer's size, so the circle spans its width.
        _spriteRadius = renderer->Size().x / 2;
    }
}

void RangeDisplayer::HandlePointerDown(IInteractable* interactable, engine::Vector2 /*position*/,
                                       bool isOverInteractableUI) {
    // Such a tap does not count as one on the board, so neither Show nor Hide runs from here.
    if (isOverInteractableUI) return;
    if (engine::CircleCollider* range = TowerRange(interactable)) {
        Show(*range);
        return;
    }
    // A hero without a range collider returns with the circle unchanged, while a null interactable
    // fails both casts and reaches Hide.
    if (auto* hero = dynamic_cast<BaseHero*>(interactable)) {
        if (engine::CircleCollider* range = hero->RangeCollider()) Show(*range);
        return;
    }
    Hide();
}

engine::CircleCollider* RangeDisplayer::TowerRange(IInteractable* interactable) {
    auto* tower = dynamic_cast<BaseTower*>(interactable);
    if (!tower) return nullptr;
    auto* attacker = tower->GetGameObject().GetComponentInChildren<BaseEnemyAttackBehaviour>();
    return attacker ? attacker->RangeCollider() : nullptr;
}

void RangeDisplayer::Show(engine::CircleCollider& collider) {
    // Replaces the former target without a Hide in between, so tapping from one tower to the next
    // moves the circle and TryToHide for the old collider no longer matches.
    _currentTarget = collider.GetWeakAs<engine::CircleCollider>();
    const engine::Vector2 centre = collider.GetGameObject().GetTransform().Position() + collider.Offset();
    GetGameObject().GetTransform().SetPosition(centre);
    ScaleTo(collider);
    FadeTo(ShownAlpha);
}

void RangeDisplayer::TryToHide(const engine::CircleCollider& collider) {
    if (_currentTarget.Get() == &collider) Hide();
}

void RangeDisplayer::Hide() {
    // The target is dropped while the fade still runs, so the circle keeps its last size as it
    // disappears.
    FadeTo(0);
    _currentTarget.Reset();
}

void RangeDisplayer::PhysicsUpdate() {
    if (engine::CircleCollider* target = _currentTarget.Get()) ScaleTo(*target);
}

void RangeDisplayer::ScaleTo(const engine::CircleCollider& collider) {
    // Keeps a sprite of zero width from causing a division by zero; the scale then stays as it
    // was.
    if (_spriteRadius <= 0) return;
    // A range of 3 over a sprite radius of 0.5 gives scale 6. This is a local scale, so it matches
    // the range only under parents of scale 1.
    const float scale = collider.Radius() / _spriteRadius;
    GetGameObject().GetTransform().SetLocalScale({scale, scale});
}

void RangeDisplayer::FadeTo(float alpha) {
    // The running fade has to stop first, or two tweens would write the tint at once. The new one
    // reads the current tint, so a tap in mid-fade carries on from the alpha reached.
    _fade.Kill();
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    // The tween's callbacks hold this weak copy, so a step after the renderer is gone writes
    // nothing.
    engine::Weak<engine::SpriteRenderer> weak = _spriteRenderer;
    _fade = EngineRef()
                .Tweens()
                .Fade([weak] { return weak ? weak->Tint() : engine::Color{}; },
                      [weak](engine::Color colour) {
                          if (weak) weak->SetTint(colour);
                      },
                      alpha, _fadeDuration)
                .SetLink(*this);
}
