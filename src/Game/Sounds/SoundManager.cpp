/*
 * Holds a static weak reference to the live manager and spawns a separate object for each sound
 * through it. Callers go through the static play method, and every reason for skipping a sound
 * ends in the same log-once gate.
 */
#include "Game/Sounds/SoundManager.h"

#include "Game/Sounds/OneShotSound.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <limits>

engine::Weak<SoundManager> SoundManager::_instance;
bool SoundManager::_skipLogged = false;

void SoundManager::OnCreate() {
    SoundManager* live = _instance.Get();
    // A manager already marked destroyed may still be reachable through the weak reference; it
    // must not block its successor.
    if (live && live != this && !live->IsDestroyed()) {
        EngineRef().Destroy(GetGameObject());
        return;
    }
    _instance = GetWeakAs<SoundManager>();
    _skipLogged = false;
}

void SoundManager::PlayOneShotSound(const engine::AudioClip* clip, float volume, engine::GameObject* parent) {
    SoundManager* manager = Instance();
    if (!manager || manager->IsDestroyed()) return SkipSound("there is no sound manager");
    if (!clip) return SkipSound("the sound has no clip");
    engine::GameObject* sound = manager->EngineRef().Instantiate(manager->OneShotSoundPrefab, parent);
    OneShotSound* oneShot = sound ? sound->GetComponent<OneShotSound>() : nullptr;
    if (!oneShot) {
        // Without a OneShotSound nothing would ever remove this instance.
        if (sound) manager->EngineRef().Destroy(*sound);
        return SkipSound("the one-shot template has no OneShotSound");
    }
    oneShot->Setup(clip, volume);
}

float SoundManager::RealVolume(float volume) {
    // The limit is the smallest positive float, so 0 and negative volumes are silent while even
    // 0.01 gives 0 decibels.
    return volume < std::numeric_limits<float>::denorm_min() ? engine::AudioSystem::SilentDecibels : 0.0f;
}

void SoundManager::SkipSound(const char* why) {
    if (_skipLogged) return;
    _skipLogged = true;
    engine::Log::WarningF("A one-shot sound was skipped: {0}", why);
}
