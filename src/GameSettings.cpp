/*
 * Holds the player's four switches and turns them into JSON and back. The observable flags are the
 * live values; the setters also raise an event, while loading changes the flags alone. The Saved
 * fields are copies used for loading and saving, and the digest is taken from the live flags.
 */
#include "GameSettings.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"

void GameSettings::SetSound(bool value) {
    // The flag is set before the event, so a listener that reads it sees the new value. The other
    // three setters keep this order.
    Sounds.SetValue(value);
    OnSoundSet.Invoke(value);
}

void GameSettings::SetMusic(bool value) {
    Music.SetValue(value);
    OnMusicSet.Invoke(value);
}

void GameSettings::SetVibration(bool value) {
    Vibration.SetValue(value);
    OnVibrationSet.Invoke(value);
}

void GameSettings::SetJoyVisibility(bool value) {
    JoistickVisibility.SetValue(value);
    OnJoistickSet.Invoke(value);
}

Hash128 GameSettings::GetHash() const {
    return Hash128Builder()
        .Add(Sounds.Value())
        .Add(Music.Value())
        .Add(Vibration.Value())
        .Add(JoistickVisibility.Value())
        .Result();
}

void GameSettings::LoadState(const std::string& state) {
    auto json = JsonFields::ParseObject(state);
    JsonFields::Read(json, "SavedSounds", SavedSounds);
    JsonFields::Read(json, "SavedMusic", SavedMusic);
    JsonFields::Read(json, "SavedVibration", SavedVibration);
    JsonFields::Read(json, "SavedJoistickVisibility", SavedJoistickVisibility);
    // Starts only after all four fields are read, so text that is not a JSON object throws before
    // a flag changes. A missing member sets its flag to the field's earlier value.
    Sounds.SetValue(SavedSounds);
    Music.SetValue(SavedMusic);
    Vibration.SetValue(SavedVibration);
    JoistickVisibility.SetValue(SavedJoistickVisibility);
}

std::string GameSettings::SaveState() {
    SavedSounds = Sounds.Value();
    SavedMusic = Music.Value();
    SavedVibration = Vibration.Value();
    SavedJoistickVisibility = JoistickVisibility.Value();
    return CurrentText();
}

std::string GameSettings::CurrentText() const {
    nlohmann::ordered_json json;
    json["SavedSounds"] = Sounds.Value();
    json["SavedMusic"] = Music.Value();
    json["SavedVibration"] = Vibration.Value();
    json["SavedJoistickVisibility"] = JoistickVisibility.Value();
    return json.dump();
}
