#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip through the engine's mixer: effects on the "Sounds" group, or music on the "Music"
/// group. With no mixer installed (or a headless one) playing does nothing.
class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }
    /// 0 to 1, scaling the group's volume.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    bool IsMusic() const { return _isMusic; }
    void SetIsMusic(bool isMusic) { _isMusic = isMusic; }

    /// Starts the clip; music replaces what the music group plays and loops.
    void Play();
    void Stop();

private:
    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _isMusic = false;
};

} // namespace engine
