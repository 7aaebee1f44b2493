/*
 * Plays one clip and then removes its own object through a delayed call made by name, so the name
 * registered on creation and the one scheduled in Setup must match.
 */
#include "Game/Sounds/OneShotSound.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void OneShotSound::OnCreate() {
    RegisterMethod("DestroyMe", [this] { DestroyMe(); });
}

void OneShotSound::Setup(const engine::AudioClip* clip, float volume) {
    auto* audioSource = GetGameObject().GetComponent<engine::AudioSource>();
    if (!audioSource || !clip) {
        engine::Log::Error(audioSource ? "A one-shot sound was set up without a clip"
                                       : "A one-shot sound has no AudioSource on its object");
        // On this path no delayed call is scheduled, so the object has to be removed here.
        DestroyMe();
        return;
    }
    audioSource->SetVolume(volume);
    audioSource->SetClip(clip);
    audioSource->Play();
    Invoke("DestroyMe", clip->Length());
}

void OneShotSound::DestroyMe() { EngineRef().Destroy(GetGameObject()); }
