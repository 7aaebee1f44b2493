/*
 * Gives the object an AudioSource first and a OneShotSound after it, nothing else.
 */
#include "Scenes/OneShotSoundTemplate.h"

#include "Game/Sounds/OneShotSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

void BuildOneShotSound(engine::GameObject& root) {
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<OneShotSound>();
}
