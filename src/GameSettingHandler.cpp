/*
 * Carries the sound and music flags to the mixer. Initialize must hand over the settings before
 * OnStart subscribes to them; after that each change of a flag arrives through Apply.
 */
#include "GameSettingHandler.h"

#include "Game/Sounds/SoundManager.h"
#include "GameSettings.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

void GameSettingHandler::Initialize(GameSettings& gameSettings) { _gameSettings = &gameSettings; }

void GameSettingHandler::OnStart() {
    if (!_gameSettings) {
        engine::Log::Error("GameSettingHandler has no GameSettings; the mixer keeps its levels");
        return;
    }
    // Subscribing hands over the current value at once, which sets the starting level.
    _gameSettings->Sounds.Subscribe(*this, [this](bool on) { Apply(SOUNDS, on); });
    _gameSettings->Music.Subscribe(*this, [this](bool on) { Apply(MUSIC, on); });
}

// The flag becomes a linear 1 or 0, which RealVolume converts for the mixer. The mixer is fetched
// anew on each call, so a change made without one is dropped.
void GameSettingHandler::Apply(const char* parameter, bool on) {
    engine::AudioSystem* mixer = GetEngine() ? GetEngine()->Audio() : nullptr;
    if (mixer) mixer->SetFloat(parameter, SoundManager::RealVolume(on ? 1.0f : 0.0f));
}
