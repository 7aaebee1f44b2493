#pragma once

#include "engine/scene/Component.h"

class GameSettings;

/// Applies the sound-effect and music settings to the engine's mixer: each group's parameter is at
/// 0 dB while its flag is on and at -80 dB while it is off, from the first frame on and at every
/// change for as long as this component lives. Without a mixer it does nothing.
class GameSettingHandler : public engine::Component {
public:
    /// The mixer's exposed parameters, in decibels.
    static constexpr const char* SOUNDS = "Sounds";
    static constexpr const char* MUSIC = "Music";

    /// Inject method: the settings to follow (a long-lived service).
    void Initialize(GameSettings& gameSettings);

protected:
    /// Sets both parameters and follows both flags.
    void OnStart() override;

private:
    void Apply(const char* parameter, bool on);

    GameSettings* _gameSettings = nullptr;
};
