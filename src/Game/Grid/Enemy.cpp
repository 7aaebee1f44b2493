#include "Game/Grid/Enemy.h"

#include "Game/Grid/Gate.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/Sounds/SoundManager.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"

#include <algorithm>

namespace {

constexpr const char* DoDamagePulseMethod = "DoDamagePulse";
constexpr const char* SetDefaultColorMethod = "SetDefaultColor";
/// A hit shows as a flash only once hits have paused this long, and the flash lasts as long.
constexpr double FlashDelay = 0.1;
constexpr float DeathSoundVolume = 0.03f;

/// A handle to `target` that needs no run-time type information of its class, so the enemy can keep
/// its wave controller without knowing more of it than its declaration.
template <class T> engine::Weak<T> WeakOf(T& target) {
    return engine::Weak<T>(&target, static_cast<engine::Component&>(target).GetWeak().Token().lock());
}

} // namespace

void Enemy::Initializer(InventorySystem& inventorySystem, WaveController& waveController) {
    _inventorySystem = &inventorySystem;
    _waveController = WeakOf(waveController);
}

void Enemy::SetStats(const Stats& stats) { _stats = stats; }

void Enemy::OnCreate() {
    RegisterMethod(DoDamagePulseMethod, [this] { DoDamagePulse(); });
    RegisterMethod(SetDefaultColorMethod, [this] { SetDefaultColor(); });
    engine::ClipPlayer* animation = SkeletonAnimation();
    engine::Renderer* renderer = animation ? animation->GetGameObject().GetComponentInChildren<engine::Renderer>(true)
                                           : GetGameObject().GetComponentInChildren<engine::Renderer>(true);
    auto* material = renderer ? renderer->GetGameObject().GetComponent<engine::MaterialProperties>() : nullptr;
    if (!material) {
        engine::Log::ErrorF("Enemy '{}' has no material with a \"_Black\" colour; its hits will not flash",
                            GetGameObject().Name());
        return;
    }
    _skeletonMaterial = material->GetWeakAs<engine::MaterialProperties>();
}

void Enemy::OnStart() {
    if (engine::ClipPlayer* animation = SkeletonAnimation()) animation->SetTimeScale(_stats.MoveSpeed);
}

engine::ClipPlayer* Enemy::SkeletonAnimation() {
    if (!_skeletonAnimation)
        if (auto* found = GetGameObject().GetComponentInChildren<engine::ClipPlayer>(true))
            _skeletonAnimation = found->GetWeakAs<engine::ClipPlayer>();
    return _skeletonAnimation.Get();
}

engine::Transform& Enemy::GetTransform() { return GetGameObject().GetTransform(); }

void Enemy::Setup(const std::vector<engine::Vector2>& path, GridController* /*gridController*/) {
    _worldPositionPath = path;
    GetTransform().SetLocalPosition({0, 0});
    _pathProgress = 0;
    _segment = {};
    _totalDistance = 0; // a second set-up measures its own path, not the sum of both
    _distancesAlongPath.assign(path.empty() ? 0 : 1, 0.0f);
    float walked = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = engine::Vector2::Distance(path[i - 1], path[i]);
        _totalDistance += length;
        walked += length;
        _distancesAlongPath.push_back(walked);
    }
    WaveController* waveController = _waveController.Get();
    if (!waveController)
        engine::Log::ErrorF("Enemy '{}' was set up without a wave controller; it keeps its template health",
                            GetGameObject().Name());
    const float multiplier = waveController ? waveController->ProgressionMultiplier : 0;
    _stats.MaxHealth = _stats.MaxHealth + _stats.MaxHealth * multiplier / 100;
    _health = _stats.MaxHealth;
    _initialized = true;
}

bool Enemy::CanWalk() const { return _worldPositionPath.size() >= 2 && _totalDistance > 0; }

void Enemy::PhysicsUpdate() {
    // A path of one point (a portal on the gate cell) has no length to walk along.
    if (!_initialized || !CanWalk()) return;
    _pathProgress += _stats.MoveSpeed / _totalDistance * static_cast<float>(GetTime().DeltaTime);
    const engine::Vector2 next = GetPositionAlongPath(_pathProgress);
    engine::Transform& transform = GetTransform();
    FaceTowards(next.x - transform.Position().x);
    transform.SetPosition(next);
}

void Enemy::FaceTowards(float dx) {
    if (dx == 0 || GetGameObject().ChildCount() == 0) return;
    // The art faces left; walking right mirrors it.
    GetGameObject().Child(0).GetTransform().SetLocalScale({dx < 0 ? 1.0f : -1.0f, 1});
}

engine::Vector2 Enemy::GetPositionAlongPath(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (_worldPositionPath.size() < 2) return GetTransform().Position();
    if (t == 1) return _worldPositionPath.back();
    const float target = t * _totalDistance;
    _targetDistance = target;
    const PathSegment* segment = SegmentReaching(target);
    if (!segment) return GetTransform().Position();
    const float length = engine::Vector2::Distance(segment->From, segment->To);
    const float u = length > 0 ? std::clamp((target - segment->Passed) / length, 0.0f, 1.0f) : 0.0f;
    return segment->From + (segment->To - segment->From) * u;
}

bool Enemy::PathSegment::Reaches(float distance) const {
    return End != 0 && Reached >= distance && (End == 1 || Passed < distance);
}

const Enemy::PathSegment* Enemy::SegmentReaching(float distance) {
    // Every walker asks this each step, mostly for the segment it asked last: that one is kept
    // here, so the route's arrays (a cache miss each on a long route) are read only when the walker
    // goes on to the next segment, and searched only for a jump (a scan from the start dominated
    // the frame on a long route). Either way it is the first point whose distance reaches `distance`.
    if (_segment.Reaches(distance)) return &_segment;
    const std::vector<float>& reached = _distancesAlongPath;
    auto segmentEndingAt = [&](std::size_t end) {
        return PathSegment{end, reached[end - 1], reached[end], _worldPositionPath[end - 1], _worldPositionPath[end]};
    };
    if (const std::size_t next = _segment.End + 1; next < reached.size()) {
        const PathSegment following = segmentEndingAt(next);
        if (following.Reaches(distance)) return &(_segment = following);
    }
    const auto found = std::lower_bound(reached.begin() + 1, reached.end(), distance);
    if (found == reached.end()) return nullptr;
    _segment = segmentEndingAt(static_cast<std::size_t>(found - reached.begin()));
    return &_segment;
}

engine::Vector2 Enemy::EstimateFuturePosition(float delay) {
    if (!CanWalk()) return GetPositionAlongPath(_pathProgress);
    return GetPositionAlongPath(_pathProgress + _stats.MoveSpeed / _totalDistance * delay);
}

void Enemy::TakeDamage(float damage) {
    _health -= damage;
    OnDamageTaken.Invoke(damage);
    CancelInvoke(SetDefaultColorMethod);
    CancelInvoke(DoDamagePulseMethod);
    Invoke(DoDamagePulseMethod, FlashDelay);
    if (_health <= 0 && !_isDead) {
        CancelInvoke();
        if (_inventorySystem) _inventorySystem->GainDust(_stats.DreamDustDrop);
        else
            engine::Log::ErrorF("Enemy '{}' was killed without a wallet; its {} dust are not paid",
                                GetGameObject().Name(), _stats.DreamDustDrop);
        Died();
    }
}

void Enemy::DoDamagePulse() {
    if (auto* material = _skeletonMaterial.Get()) material->SetColor(BlackProperty, engine::Color::White());
    Invoke(SetDefaultColorMethod, FlashDelay);
}

void Enemy::SetDefaultColor() {
    if (auto* material = _skeletonMaterial.Get()) material->SetColor(BlackProperty, {0, 0, 0, 1});
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (_didDamageToGate) return;
    Gate* gate = other.GetGameObject().GetComponent<Gate>();
    if (!gate) return;
    gate->TakeDamage(_stats.GateDamage);
    _didDamageToGate = true;
    Died();
}

void Enemy::Died() {
    if (_isDead) return;
    _isDead = true;
    PlayDeathSound();
    OnDied.Invoke(*this);
    EngineRef().Destroy(GetGameObject());
}

void Enemy::PlayDeathSound() {
    if (_deathSounds.empty()) return;
    const int pick = EngineRef().GetRandom().Range(0, static_cast<int>(_deathSounds.size()));
    SoundManager::PlayOneShotSound(_deathSounds[pick], DeathSoundVolume, GetGameObject().Parent());
}

void Enemy::OnDestroy() {
    CancelInvoke(SetDefaultColorMethod);
    CancelInvoke(DoDamagePulseMethod);
}
