#pragma once

#include "Game/Grid/IInteractable.h"
#include "Game/MainGameInteractionManager.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class CircleCollider;
class ClipPlayer;
class Collider;
class GameObject;
} // namespace engine
class BaseEnemyAttackBehaviour;
class Enemy;
class GridController;
class InputManager;
class RangeDisplayer;

/// The hero on the board: its attacker fights by itself while it is idle; a tap on it selects it,
/// the next tap elsewhere sends it walking there at one unit a second (clamped to the board's box),
/// and after every attack it walks to the enemy it hit, unless it may not move. It sets the board's
/// interaction mode as it goes: selected, the build menu stays closed; walking, the next board tap
/// only gives the board back.
///
/// Its object's first child (the holder) carries the visuals and is mirrored to face its targets;
/// its own object carries the body collider the board's pick takes, whose depth is the hero's z.
class BaseHero : public engine::Component, public IInteractable {
public:
    enum class HeroStates : std::int32_t {
        SELECTED = 0,
        IDLE = 1,
        MOVE = 2,
        ATTACK = 3,
    };

    /// A point on the board with its depth (smaller is nearer the viewer).
    struct Point {
        engine::Vector2 Position;
        float Z = 0;
    };

    /// Inject-marked; the hero's spawner injects it before its first frame.
    void Initialize(MainGameInteractionManager& mainGameInteractionManager, GridController& gridController,
                    RangeDisplayer& rangeDisplayer, InputManager& inputManager);

    /// Template data: the body that plays "Idle"/"IdleBack", "Walk"/"WalkBack", "Attack"/"AttackBack".
    void SetSkeletonAnimation(engine::ClipPlayer& animation);
    /// Template data: the selection mark, which also marks a walk's destination.
    void SetHeroSelectedIndicator(engine::GameObject& indicator);
    /// Template data: when set, the hero stays where it is after an attack.
    void SetDontMove(bool dontMove) { _dontMove = dontMove; }

    /// The attacker's range circle; null without an attacker or before the attacker has started.
    engine::CircleCollider* RangeCollider() const;
    /// Taps reach the hero through the input manager's listeners instead.
    void OnClicked() override {}

    HeroStates State() const { return _state; }
    /// The facing: its y sign picks front or back clips, its x sign the mirroring.
    engine::Vector2 Direction() const { return _direction; }
    /// The destination of the next walk.
    Point LastTapPosition() const { return _lastTapPosition; }
    /// The hero's depth: its body collider's; 0 without one.
    float WorldZ() const;
    void SetWorldZ(float z);

protected:
    /// Finds the attacker among the descendants and the holder (the first child).
    void OnCreate() override;
    /// Listens to the attacker's shots and to the board's taps, goes idle, takes the main camera.
    void OnStart() override;
    /// Hides the range circle when it shows this hero's.
    void OnDestroy() override;

    /// Walks to `destination` (its z added to the hero's own) at one unit a second on game time,
    /// then goes idle; the selection mark waits at the destination meanwhile.
    virtual void MoveToPosition(Point destination);

private:
    void HandlePointerDown(IInteractable* interactable, engine::Vector2 screenPosition, bool isOverInteractableUI);
    void WalkToTap(engine::Vector2 screenPosition);
    void HandleAttack(const std::vector<Enemy*>& targets);
    void HandleClipCompleted();
    void OnAttackAnimationCompleted();
    void ChangeState(HeroStates state);
    void PlayAnimation(const char* front, const char* back);
    void MirrorByDirection();
    void SetInteractionMode(MainGameInteractionManager::MainInteractionStates mode);
    void StopWalk();
    void RemoveAttackCompletionHandler();
    engine::Collider* Body() const;
    engine::Vector2 Position() const;

    engine::Weak<engine::ClipPlayer> _skeletonAnimation;
    engine::Weak<engine::GameObject> _heroSelectedIndicator;
    bool _dontMove = false;
    engine::Weak<BaseEnemyAttackBehaviour> _attackBehaviour;
    engine::Weak<MainGameInteractionManager> _mainGameInteractionManager;
    engine::Weak<GridController> _gridController;
    engine::Weak<RangeDisplayer> _rangeDisplayer;
    engine::Weak<InputManager> _inputManager;
    engine::Weak<engine::Camera> _mainCamera;
    engine::Weak<engine::GameObject> _holder;
    engine::Weak<Enemy> _currentEnemy;
    engine::Vector2 _direction{};
    engine::Tween _currentTween;
    HeroStates _state = HeroStates::IDLE;
    Point _lastTapPosition;
    /// How many attack-completion handlers are on the body's completion event: each entry into
    /// ATTACK adds one, each run and each selection removes one.
    int _attackCompletionHandlers = 0;
};
