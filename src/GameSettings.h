#pragma once

#include "Framework/Save/IHaveSaveState.h"
#include "engine/events/Event.h"
#include "engine/events/ObservableValue.h"

#include <string>

/// The player's four on/off settings, saved as "GameSettings": sound effects, music, vibration on
/// a gate hit, and a joystick-visibility flag. A first launch has the first three off and the last
/// on. A long-lived service.
class GameSettings : public IHaveSaveState {
public:
    /// Raised by SetSound, SetMusic, SetVibration and SetJoyVisibility with the value set, also when
    /// it did not change.
    engine::Event<bool> OnSoundSet;
    engine::Event<bool> OnMusicSet;
    engine::Event<bool> OnVibrationSet;
    engine::Event<bool> OnJoistickSet;

    engine::ObservableValue<bool> Sounds{false};
    engine::ObservableValue<bool> Music{false};
    engine::ObservableValue<bool> Vibration{false};
    engine::ObservableValue<bool> JoistickVisibility{true};

    /// The file's copies of the four flags.
    bool SavedSounds = false;
    bool SavedMusic = false;
    bool SavedVibration = false;
    bool SavedJoistickVisibility = false;

    /// Sets the flag, then raises its callback with the same value.
    void SetSound(bool value);
    void SetMusic(bool value);
    void SetVibration(bool value);
    void SetJoyVisibility(bool value);

    /// Digest of the four flags, in declared order.
    Hash128 GetHash() const override;
    /// Reads the four saved fields (a missing or wrongly typed member keeps its field), then sets
    /// the flags from them in declared order; raises no callback. Throws when `state` is not a JSON
    /// object.
    void LoadState(const std::string& state) override;
    /// Copies the flags into the saved fields and returns
    /// {"SavedSounds":b,"SavedMusic":b,"SavedVibration":b,"SavedJoistickVisibility":b}.
    std::string SaveState() override;
    /// SaveState's text of the live values, without copying them into the saved fields.
    std::string CurrentText() const override;
};
