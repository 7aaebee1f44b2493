#pragma once

#include "Game/Grid/EnemyType.h"
#include "UI/InGame/DamageUI/IDisplayDamage.h"

#include "engine/events/Event.h"
#include "engine/events/MulticastDelegate.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class ClipPlayer;
class Collider;
class MaterialProperties;
class Transform;
} // namespace engine

class EnemyTag;
class GridController;
class InventorySystem;
class WaveController;

/// One walking foe of a wave: walks its path every physics step, takes damage, pays its dust
/// when killed, and dies by damage or by touching the gate, which it hurts once.
class Enemy : public engine::Component, public IDisplayDamage {
public:
    /// Template values, set by the enemy's template builder from its asset.
    struct Stats {
        EnemyType Type = EnemyType::Ground;
        float MaxHealth = 10;
        /// World units a second along the path; also its animation's speed.
        float MoveSpeed = 1;
        int GateDamage = 1;
        int DreamDustDrop = 10;
    };

    /// The colour property of the animation's material that shows the hit flash: white while it
    /// shows, black otherwise.
    static constexpr const char* BlackProperty = "_Black";

    /// Raised on every hit with the damage.
    engine::Event<float> OnDamageTaken;
    /// Raised once, when the enemy dies; handlers run in the order they were added.
    engine::MulticastDelegate<Enemy&> OnDied;

    /// Inject-marked.
    void Initializer(InventorySystem& inventorySystem, WaveController& waveController);

    void SetStats(const Stats& stats);
    void SetEnemyTag(const EnemyTag* tag) { _enemyTag = tag; }
    void SetDeathSounds(std::vector<const engine::AudioClip*> sounds) { _deathSounds = std::move(sounds); }

    /// Starts the walk along `path` (world points), raising the maximum health by the night's
    /// progression percentage. The board argument is not used.
    void Setup(const std::vector<engine::Vector2>& path, GridController* gridController = nullptr);
    void TakeDamage(float damage);
    /// The point at travelled fraction `t` (clamped to [0, 1]); records the travelled distance
    /// except at the end of the path or on a path of fewer than two points.
    engine::Vector2 GetPositionAlongPath(float t);
    /// Where the enemy will be after `delay` seconds at its speed.
    engine::Vector2 EstimateFuturePosition(float delay);

    EnemyType GetEnemyType() const { return _stats.Type; }
    float DistanceToGate() const { return _totalDistance - _targetDistance; }
    float MaxHealth() const { return _stats.MaxHealth; }
    float CurrentHealth() const { return _health; }
    float PathProgress() const { return _pathProgress; }
    /// The path given at set-up, as world points.
    const std::vector<engine::Vector2>& WorldPositionPath() const { return _worldPositionPath; }
    bool IsDead() const { return _isDead; }
    const EnemyTag* GetEnemyTag() const { return _enemyTag; }
    /// The first clip player on the enemy's object or below it.
    engine::ClipPlayer* SkeletonAnimation();

    std::uint64_t AddOnDamageTaken(DamageListener listener) override { return OnDamageTaken.Add(std::move(listener)); }
    void RemoveOnDamageTaken(std::uint64_t id) override { OnDamageTaken.Remove(id); }
    /// Its own transform, at z 0 of the board's plane.
    engine::Transform& GetTransform() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void PhysicsUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void DoDamagePulse();
    void SetDefaultColor();
    void Died();
    void PlayDeathSound();
    /// A path of at least two points and some length; anything less leaves the enemy standing.
    bool CanWalk() const;
    /// A stretch of the path between two of its points.
    struct PathSegment {
        /// The index of the point that ends it; 0 for none.
        std::size_t End = 0;
        /// The distances along the path of its start and of its end.
        float Passed = 0;
        float Reached = 0;
        engine::Vector2 From, To;

        /// Whether its end is the first point whose distance along the path reaches `distance`.
        bool Reaches(float distance) const;
    };

    /// The segment ending at the first path point whose distance along the path reaches
    /// `distance`, or null when none does.
    const PathSegment* SegmentReaching(float distance);
    /// Mirrors the first child to face the way the enemy moves along x; no move keeps the facing.
    void FaceTowards(float dx);

    Stats _stats;
    const EnemyTag* _enemyTag = nullptr;
    std::vector<const engine::AudioClip*> _deathSounds;
    std::vector<engine::Vector2> _worldPositionPath;
    /// How far along the path each of its points lies, from the first.
    std::vector<float> _distancesAlongPath;
    // The segment found last.
    PathSegment _segment;
    bool _initialized = false;
    float _pathProgress = 0;
    float _totalDistance = 0;
    float _targetDistance = 0;
    float _health = 0;
    bool _didDamageToGate = false;
    InventorySystem* _inventorySystem = nullptr;
    engine::Weak<WaveController> _waveController;
    engine::Weak<engine::ClipPlayer> _skeletonAnimation;
    /// The material of the animation's renderer, found on creation.
    engine::Weak<engine::MaterialProperties> _skeletonMaterial;
    bool _isDead = false;
};
