#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

/// Plays short sound effects as objects of their own that destroy themselves when their clip is
/// over. One live manager at a time: a second one destroys its own object on creation while the
/// first lives; once the first is gone, the next one created takes over.
class SoundManager : public engine::Component {
public:
    /// The live manager, or null when there is none (never set from outside).
    static SoundManager* Instance() { return _instance.Get(); }
    /// The template path of the one-shot object (it carries an AudioSource and a OneShotSound).
    std::string OneShotSoundPrefab = "Prefabs/OneShotSound";

    /// Instantiates the live manager's one-shot template under `parent` (null: a root of the active
    /// scene) and plays `clip` on it at `volume` (0 to 1). With no live manager, no clip or no template the sound is
    /// skipped, logged as a warning once until a manager takes over again.
    static void PlayOneShotSound(const engine::AudioClip* clip, float volume, engine::GameObject* parent);
    /// A mixer level in decibels: -80 (silent) for a volume of 0 or less, otherwise 0 (full).
    static float RealVolume(float volume);

protected:
    /// Becomes the live manager, or destroys its own object when another one is live.
    void OnCreate() override;

private:
    static void SkipSound(const char* why);

    static engine::Weak<SoundManager> _instance;
    static bool _skipLogged;
};
