/*
 * Drives one hero through four states, with ChangeState as the place that sets animation, attack
 * permission, interaction mode and whether the selection mark shows. Taps from the input manager
 * select the hero or send it walking, and targets reported by its attacker start an attack.
 * Handlers set _direction, _lastTapPosition or _currentEnemy before they change state, because
 * later steps read them. A walk ends through its tween's completion, and an attack through the
 * clip player's completed event, which is checked against a counter of pending attacks.
 */
#include "Game/HeroSystem/BaseHero.h"

#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/RangeDisplayer.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>
#include <string>

namespace {

using Mode = MainGameInteractionManager::MainInteractionStates;

/// World units a walk covers in a second of game time.
constexpr float WalkSpeed = 1;
/// Where the selection mark sits above the hero while it is selected.
constexpr engine::Vector2 IndicatorAboveHero{0, 1};
/// Enemies and tapped points stand on the board's plane.
constexpr float BoardZ = 0;

} // namespace

void BaseHero::Initialize(MainGameInteractionManager& mainGameInteractionManager, GridController& gridController,
                          RangeDisplayer& rangeDisplayer, InputManager& inputManager) {
    _mainGameInteractionManager = mainGameInteractionManager.GetWeakAs<MainGameInteractionManager>();
    _gridController = gridController.GetWeakAs<GridController>();
    _rangeDisplayer = rangeDisplayer.GetWeakAs<RangeDisplayer>();
    _inputManager = inputManager.GetWeakAs<InputManager>();
}

void BaseHero::SetSkeletonAnimation(engine::ClipPlayer& animation) {
    _skeletonAnimation = animation.GetWeakAs<engine::ClipPlayer>();
}

void BaseHero::SetHeroSelectedIndicator(engine::GameObject& indicator) { _heroSelectedIndicator = indicator.GetWeak(); }

engine::CircleCollider* BaseHero::RangeCollider() const {
    BaseEnemyAttackBehaviour* attacker = _attackBehaviour.Get();
    return attacker ? attacker->RangeCollider() : nullptr;
}

engine::Collider* BaseHero::Body() const { return GetGameObject().GetComponent<engine::Collider>(); }

float BaseHero::WorldZ() const {
    // Positions are 2D, so the hero's depth lives on its collider; a hero without one reads as 0
    // and ignores writes.
    const engine::Collider* body = Body();
    return body ? body->Depth() : 0.0f;
}

void BaseHero::SetWorldZ(float z) {
    if (engine::Collider* body = Body()) body->SetDepth(z);
}

engine::Vector2 BaseHero::Position() const { return GetGameObject().GetTransform().Position(); }

void BaseHero::OnCreate() {
    if (auto* attacker = GetGameObject().GetComponentInChildren<BaseEnemyAttackBehaviour>())
        _attackBehaviour = attacker->GetWeakAs<BaseEnemyAttackBehaviour>();
    const auto& children = GetGameObject().Children();
    // The first child is taken as the part that MirrorByDirection flips, so the order of the
    // hero's children matters.
    if (!children.empty()) _holder = children.front()->GetWeak();
}

void BaseHero::OnStart() {
    if (BaseEnemyAttackBehaviour* attacker = _attackBehaviour.Get())
        attacker->OnAttack.Subscribe(*this, [this](const std::vector<Enemy*>& targets) { HandleAttack(targets); });
    else engine::Log::ErrorF("The hero '{0}' has no attacker; it never fights", GetGameObject().Name());
    if (InputManager* input = _inputManager.Get())
        input->OnPointerDown.Subscribe(*this, [this](IInteractable* tapped, engine::Vector2 at, bool overUI) {
            HandlePointerDown(tapped, at, overUI);
        });
    else engine::Log::ErrorF("The hero '{0}' was not injected; it cannot be selected", GetGameObject().Name());
    if (engine::ClipPlayer* animation = _skeletonAnimation.Get())
        animation->OnClipCompleted.Subscribe(*this, [this](const std::string&) { HandleClipCompleted(); });
    // Entering IDLE here brings attacker, mark and interaction mode into a known state before the
    // first tap.
    ChangeState(HeroStates::IDLE);
    if (engine::Camera* camera = engine::Camera::Main(EngineRef())) _mainCamera = camera->GetWeakAs<engine::Camera>();
}

void BaseHero::OnDestroy() {
    RangeDisplayer* displayer = _rangeDisplayer.Get();
    engine::CircleCollider* range = RangeCollider();
    if (displayer && range) displayer->TryToHide(*range);
}

void BaseHero::HandlePointerDown(IInteractable* interactable, engine::Vector2 screenPosition,
                                 bool isOverInteractableUI) {
    if (isOverInteractableUI) return;
    if (interactable == static_cast<IInteractable*>(this)) {
        // Tapping the hero toggles the selection: SELECTED goes to IDLE, while any other state, a
        // walk included, goes to SELECTED.
        ChangeState(_state == HeroStates::SELECTED ? HeroStates::IDLE : HeroStates::SELECTED);
        return;
    }
    if (_state == HeroStates::SELECTED) WalkToTap(screenPosition);
}

void BaseHero::WalkToTap(engine::Vector2 screenPosition) {
    engine::Camera* camera = _mainCamera.Get();
    GridController* grid = _gridController.Get();
    if (!camera || !grid) {
        engine::Log::ErrorF("The hero '{0}' has no camera or board to walk on", GetGameObject().Name());
        return;
    }
    const engine::Vector2 world = camera->ScreenToWorldPoint(screenPosition);
    const auto [min, max] = grid->GridBounds();
    // Taps outside the board are pulled to its edge: with x bounds of 0 to 8, a tap at 9.5 gives
    // 8.
    const engine::Vector2 target{std::clamp(world.x, min.x, max.x), std::clamp(world.y, min.y, max.y)};
    _lastTapPosition = {target, BoardZ};
    const engine::GameObject* holder = _holder.Get();
    // The direction must be set before MOVE is entered, since the walk clip and the mirroring are
    // chosen from it.
    _direction = target - (holder ? holder->GetTransform().Position() : Position());
    ChangeState(HeroStates::MOVE);
}

void BaseHero::HandleAttack(const std::vector<Enemy*>& targets) {
    if (targets.empty()) return;
    Enemy* first = targets.front();
    // The enemy may be gone before the clip ends, so it is remembered weakly and looked up again
    // then.
    _currentEnemy = first->GetWeakAs<Enemy>();
    _direction = first->GetGameObject().GetTransform().Position() - Position();
    ChangeState(HeroStates::ATTACK);
}

void BaseHero::HandleClipCompleted() {
    // Every handler on the event when the pass ends runs at that completion.
    const int handlers = _attackCompletionHandlers;
    // The bound is a copy because each pass lowers the live count: with 2 pending, a loop bound to
    // the live value would stop after one pass. With 0 pending, a finished clip changes nothing.
    for (int i = 0; i < handlers; ++i) OnAttackAnimationCompleted();
}

void BaseHero::OnAttackAnimationCompleted() {
    Enemy* enemy = _currentEnemy.Get();
    HeroStates next = HeroStates::IDLE;
    if (enemy && !_dontMove) {
        // The walk goes to where the enemy stands at this moment and does not follow it
        // afterwards.
        _lastTapPosition = {enemy->GetGameObject().GetTransform().Position(), BoardZ};
        next = HeroStates::MOVE;
    }
    ChangeState(next);
    RemoveAttackCompletionHandler();
}

void BaseHero::RemoveAttackCompletionHandler() {
    // SELECTED removes a handler even when none is pending, so the count must stop at 0.
    if (_attackCompletionHandlers > 0) --_attackCompletionHandlers;
}

void BaseHero::ChangeState(HeroStates state) {
    _state = state;
    BaseEnemyAttackBehaviour* attacker = _attackBehaviour.Get();
    engine::GameObject* indicator = _heroSelectedIndicator.Get();
    switch (state) {
    case HeroStates::SELECTED:
        // Stopping the walk keeps its completion from later switching the selected hero to IDLE.
        StopWalk();
        if (indicator) {
            indicator->GetTransform().SetLocalPosition(IndicatorAboveHero);
            indicator->SetActive(true);
        }
        // With one attack pending, dropping it here keeps the next finished clip from pulling the
        // hero out of the selection.
        RemoveAttackCompletionHandler();
        PlayAnimation("Idle", "IdleBack");
        if (attacker) attacker->SetAttackDisabled(true);
        SetInteractionMode(Mode::HERO_SELECTED);
        break;
    case HeroStates::IDLE:
        StopWalk();
        PlayAnimation("Idle", "IdleBack");
        if (indicator) indicator->SetActive(false);
        if (attacker) attacker->SetAttackDisabled(false);
        SetInteractionMode(Mode::DEFAULT);
        break;
    case HeroStates::MOVE:
        PlayAnimation("Walk", "WalkBack");
        // Attacks stay off for the whole walk; the IDLE entered on arrival turns them on again.
        if (attacker) attacker->SetAttackDisabled(true);
        MoveToPosition(_lastTapPosition);
        SetInteractionMode(Mode::WAIT_A_TURN);
        break;
    case HeroStates::ATTACK:
        MirrorByDirection();
        PlayAnimation("Attack", "AttackBack");
        // The clip's end is acted on only because of this count; the interaction mode and the
        // attacker's permission stay as they were.
        ++_attackCompletionHandlers;
        break;
    }
}

void BaseHero::MoveToPosition(Point destination) {
    StopWalk();
    const float startZ = WorldZ();
    // The destination's Z is an offset from the current depth: with Z 0 and depth 2, the walk ends
    // at 2 and the depth stays put.
    const Point end{destination.Position, destination.Z + startZ};
    const engine::Vector2 start = Position();
    const float length = engine::Vector2::Distance(start, end.Position);
    // The callbacks hold a weak handle instead of this, so a late call finds null rather than a
    // destroyed hero.
    engine::Weak<BaseHero> self = GetWeakAs<BaseHero>();
    _currentTween = EngineRef()
                        .Tweens()
                        .Move(GetGameObject(), end.Position, WalkSpeed)
                        .SetSpeedBased()
                        .SetEase(engine::Ease::Linear)
                        .SetLink(*this)
                        .OnUpdate([self, start, end, length, startZ] {
                            BaseHero* hero = self.Get();
                            if (!hero) return;
                            const float covered = engine::Vector2::Distance(start, hero->Position());
                            // Covering 1.5 of 3 units gives 0.5; a walk of zero length counts as
                            // finished, which avoids dividing by 0.
                            const float progress = length > 0 ? std::min(covered / length, 1.0f) : 1.0f;
                            hero->SetWorldZ(startZ + (end.Z - startZ) * progress);
                            // Writing the world position on each update keeps the mark at the
                            // destination while the hero moves; SELECTED puts it back above the
                            // hero.
                            if (engine::GameObject* indicator = hero->_heroSelectedIndicator.Get())
                                indicator->GetTransform().SetPosition(end.Position);
                        })
                        .OnComplete([self] {
                            if (BaseHero* hero = self.Get()) hero->ChangeState(HeroStates::IDLE);
                        });
    MirrorByDirection();
}

void BaseHero::StopWalk() { _currentTween.Kill(); }

void BaseHero::PlayAnimation(const char* front, const char* back) {
    engine::ClipPlayer* animation = _skeletonAnimation.Get();
    if (!animation) return;
    // Only a direction that points down shows the front; a level one counts as back.
    animation->Play(_direction.y < 0 ? front : back);
}

void BaseHero::MirrorByDirection() {
    engine::GameObject* holder = _holder.Get();
    if (!holder) return;
    engine::Transform& transform = holder->GetTransform();
    const engine::Vector2 scale = transform.LocalScale();
    // The x scale becomes 1 when the direction points left and -1 otherwise, straight up or down
    // included, replacing whatever x scale was there; y is kept.
    transform.SetLocalScale({_direction.x < 0 ? 1.0f : -1.0f, scale.y});
}

void BaseHero::SetInteractionMode(Mode mode) {
    if (MainGameInteractionManager* manager = _mainGameInteractionManager.Get()) manager->ChangeState(mode);
}
