/*
 * Forwards play and stop requests to the engine's mixer, as looping music or as single effects.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Play() {
    AudioSystem* audio = GetEngine() ? GetEngine()->Audio() : nullptr;
    if (!audio || !_clip) return;
    if (_isMusic) audio->PlayMusic(_clip, true);
    else audio->PlayOneShot(_clip, _volume);
}

void AudioSource::Stop() {
    AudioSystem* audio = GetEngine() ? GetEngine()->Audio() : nullptr;
    // Stops whatever music plays, even another source's; effects run to their end.
    if (audio && _isMusic) audio->StopMusic();
}

} // namespace engine
