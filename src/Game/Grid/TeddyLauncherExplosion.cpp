/*
 * Runs one blast as a chain of delayed calls: Setup stores the numbers and schedules BlowUp, which
 * deals the damage and schedules DestroyMe. Until Setup is called nothing is scheduled. The centre
 * is read when the blast goes off, so the object has to be in place by then.
 */
#include "Game/Grid/TeddyLauncherExplosion.h"

#include "Game/GameLayers.h"
#include "Game/Grid/DOTDamageOnEnemy.h"
#include "Game/Grid/Enemy.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int BurnTicks = 2;

} // namespace

TeddyLauncherExplosion::TeddyLauncherExplosion() {
    // Invoke finds a method by its string, so these names must match the ones passed in Setup and
    // BlowUp.
    RegisterMethod("BlowUp", [this] { BlowUp(); });
    RegisterMethod("DestroyMe", [this] { DestroyMe(); });
}

void TeddyLauncherExplosion::Setup(float explosionDelay, float damage, float explosionAOE, float igniteDamagePercent,
                                   EnemyType targetEnemyType) {
    _explosionDelay = explosionDelay;
    _damage = damage;
    _explosionAOE = explosionAOE;
    _igniteDamagePercent = igniteDamagePercent;
    _targetEnemyType = targetEnemyType;
    Invoke("BlowUp", _explosionDelay);
}

void TeddyLauncherExplosion::BlowUp() {
    ExplosionBegun.Invoke();
    if (auto* sound = GetGameObject().GetComponent<engine::AudioSource>()) sound->Play();
    // Enemies are gathered first and hurt afterwards, so damage that removes an enemy or its
    // collider cannot disturb the walk over the query result.
    std::vector<Enemy*> hit;
    // Without a scene the list stays empty, and the blast still goes on to schedule its own
    // removal.
    if (engine::Scene* scene = GetScene()) {
        const engine::Vector2 centre = GetGameObject().GetTransform().Position();
        for (engine::Collider* collider :
             scene->Physics().OverlapCircle(centre, _explosionAOE, engine::LayerBit(GameLayers::Enemies))) {
            Enemy* enemy = collider->GetGameObject().GetComponent<Enemy>();
            if (enemy && MaskTakes(_targetEnemyType, enemy->GetEnemyType())) hit.push_back(enemy);
        }
    }
    for (Enemy* enemy : hit) {
        enemy->TakeDamage(_damage);
        // With a damage of 20 and a factor of 0.25 each tick deals 5, so two ticks add 10 to the
        // 20 dealt above.
        if (_igniteDamagePercent > 0)
            enemy->GetGameObject().AddComponent<DOTDamageOnEnemy>().SetUp(_damage * _igniteDamagePercent, BurnTicks);
    }
    // A blast without a sound still ends, at once.
    Invoke("DestroyMe", SoundLength());
}

float TeddyLauncherExplosion::SoundLength() const {
    const auto* sound = GetGameObject().GetComponent<engine::AudioSource>();
    const engine::AudioClip* clip = sound ? sound->Clip() : nullptr;
    return clip ? clip->Length() : 0.0f;
}

void TeddyLauncherExplosion::DestroyMe() { EngineRef().Destroy(GetGameObject()); }
