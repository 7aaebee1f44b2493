#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// One sound effect playing on its own object, which it destroys once the clip's length of game
/// time has passed (it waits while the game is paused). Needs an AudioSource on the same object.
class OneShotSound : public engine::Component {
public:
    /// Plays `clip` at `volume` (0 to 1) through the object's AudioSource and schedules "DestroyMe"
    /// after the clip's length. Without an AudioSource or a clip, logs an error and destroys the
    /// object at once.
    void Setup(const engine::AudioClip* clip, float volume);

protected:
    /// Registers "DestroyMe".
    void OnCreate() override;

private:
    void DestroyMe();
};
