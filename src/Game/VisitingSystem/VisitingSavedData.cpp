/*
 * Keeps the visiting allowance and the moment of its last daily check, and turns both into JSON
 * and back. UpdateVisitsLeft works from the saved text, so a state loaded earlier decides whether
 * the allowance is refilled.
 */
#include "Game/VisitingSystem/VisitingSavedData.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"
#include "Framework/Save/StampText.h"
#include "engine/log/Log.h"

#include <chrono>

engine::DateTime VisitingSavedData::InitialSaveDateTime() {
    using namespace std::chrono;
    return engine::DateTime{sys_days{year{1999} / January / 1}, 0};
}

void VisitingSavedData::UpdateVisitsLeft(const engine::DateTime& now) {
    if (!SavedDateTime.empty()) {
        if (auto stamp = StampText::Read(SavedDateTime)) _saveDateTime = *stamp;
        else engine::Log::WarningF("The visiting stamp {0} cannot be read; it counts as no stamp", SavedDateTime);
    }
    // Counts elapsed time, not calendar dates: 23 hours give 0 and 47 hours give 1. A clock set
    // back gives zero or less, so nothing is refilled.
    auto wholeDays = std::chrono::duration_cast<std::chrono::days>(now.Utc - _saveDateTime.Utc).count();
    if (wholeDays >= 1) VisitsLeft = NrOfMaxVisits;
    // Stamped without a refill too, so the next check measures from this one: two checks 20 hours
    // apart each count 0 days.
    SavedDateTime = StampText::Write(now);
}

Hash128 VisitingSavedData::GetHash() const { return Hash128Builder().Add(VisitsLeft).Add(SavedDateTime).Result(); }

void VisitingSavedData::LoadState(const std::string& state) {
    auto json = JsonFields::ParseObject(state);
    JsonFields::Read(json, "VisitsLeft", VisitsLeft);
    JsonFields::Read(json, "SavedDateTime", SavedDateTime);
}

// Both saved fields are the live values themselves, so there is nothing to copy before writing.
std::string VisitingSavedData::SaveState() { return CurrentText(); }

std::string VisitingSavedData::CurrentText() const {
    nlohmann::ordered_json json;
    json["VisitsLeft"] = VisitsLeft;
    json["SavedDateTime"] = SavedDateTime;
    return json.dump();
}
