/*
 * Turns the chapter and night reached into JSON and back. The observable indices are the live
 * values; the Saved fields are copies filled on loading and saving, while the digest and the text
 * are taken from the live values.
 */
#include "Game/WaveSaver.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"

Hash128 WaveSaver::GetHash() const {
    return Hash128Builder().Add(_nightIndex.Value()).Add(_capitolIndex.Value()).Result();
}

void WaveSaver::LoadState(const std::string& state) {
    auto json = JsonFields::ParseObject(state);
    JsonFields::Read(json, "SavedCapitolIndex", SavedCapitolIndex);
    JsonFields::Read(json, "SavedNightIndex", SavedNightIndex);
    // Set from the field, so a member missing from the text returns the live index to its last
    // saved copy. Observers of the chapter still see the old night at this point.
    _capitolIndex.SetValue(SavedCapitolIndex);
    _nightIndex.SetValue(SavedNightIndex);
}

std::string WaveSaver::SaveState() {
    SavedCapitolIndex = _capitolIndex.Value();
    SavedNightIndex = _nightIndex.Value();
    return CurrentText();
}

std::string WaveSaver::CurrentText() const {
    nlohmann::ordered_json json;
    json["SavedCapitolIndex"] = _capitolIndex.Value();
    json["SavedNightIndex"] = _nightIndex.Value();
    return json.dump();
}
