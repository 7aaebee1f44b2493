/*
 * Keeps a time stamp as text for the save file and, apart from it, the parsed stamp of the last
 * load. Stamping rewrites only the text, so the date logged each frame stays the loaded one. The
 * availability flag gates the start, frame and focus hooks, so a saved flag must be loaded before
 * OnStart for the first stamp to happen there.
 */
#include "Game/IdleSystem/IdleSystem.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"
#include "Framework/Save/StampText.h"
#include "Game/Upgrades/Upgrades.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/schedule/Clock.h"

#include <algorithm>
#include <chrono>

namespace {

/// The same instant with the offset this machine's time zone had then, as the player reads a clock.
/// Instants the system clock cannot hold (centuries away) take the offset of its nearest end.
engine::DateTime InMachineTimeZone(engine::DateTime stamp) {
    using namespace std::chrono;
    using SystemTime = system_clock::time_point;
    // Whole-second bounds one second inside the clock's range keep the cast back to its finer
    // ticks from overflowing.
    auto earliest = time_point_cast<seconds>(SystemTime::min()) + seconds{1};
    auto latest = time_point_cast<seconds>(SystemTime::max()) - seconds{1};
    auto instant = std::clamp(floor<seconds>(stamp.Utc), earliest, latest);
    // Only the offset changes; the clamped instant serves the lookup and the stamp keeps its own
    // UTC time.
    stamp.OffsetMinutes = engine::Clock::LocalOffsetMinutes(time_point_cast<SystemTime::duration>(instant));
    return stamp;
}

} // namespace

engine::DateTime IdleSystem::InitialSaveDateTime() {
    using namespace std::chrono;
    return engine::DateTime{sys_days{year{1} / January / 1}, 0};
}

void IdleSystem::Initialize(Upgrades& upgrades) { _upgrades = upgrades.GetWeakAs<Upgrades>(); }

void IdleSystem::OnStart() {
    if (!HeroIsAvailable) return;
    Stamp();
    if (Upgrades* upgrades = _upgrades.Get())
        upgrades->OnPurchasedHeroCategory.Subscribe(*this, [this] { OnHeroCategoryPurchased(); });
}

void IdleSystem::Update() {
    if (!HeroIsAvailable) return;
    if (GetTime().TimeSinceStart >= static_cast<double>(_saveTime + SaveFrequency)) Stamp();
    using namespace std::chrono;
    // Adding the offset turns UTC into wall-clock fields: 23:30 with an offset of 120 minutes
    // reads 01:30 on the next day.
    auto local = _saveDateTime.Utc + minutes{_saveDateTime.OffsetMinutes};
    // Rounding down, not towards zero, keeps the time of day non-negative for dates before 1970,
    // such as the initial year 1.
    auto date = floor<days>(local);
    year_month_day ymd{date};
    hh_mm_ss time{local - date};
    engine::Log::InfoF("{0} {1} {2} {3} {4}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), time.hours().count(), time.minutes().count());
}

void IdleSystem::OnFocusChanged(bool hasFocus) {
    if (!hasFocus && HeroIsAvailable) Stamp();
}

void IdleSystem::OnHeroCategoryPurchased() {
    if (HeroIsAvailable) return;
    HeroIsAvailable = true;
    Stamp();
}

// Also restarts the periodic wait: a stamp on focus loss at 90 s moves the next timed one to 150
// s.
void IdleSystem::Stamp() {
    SavedDateTime = StampText::Write(EngineRef().GetClock().Now());
    _saveTime = static_cast<float>(GetTime().TimeSinceStart);
}

Hash128 IdleSystem::GetHash() const { return Hash128Builder().Add(SavedDateTime).Add(HeroIsAvailable).Result(); }

void IdleSystem::LoadState(const std::string& state) {
    auto json = JsonFields::ParseObject(state);
    JsonFields::Read(json, "SavedDateTime", SavedDateTime);
    JsonFields::Read(json, "HeroIsAvailable", HeroIsAvailable);
    // No text means no stamp, so the parsed stamp keeps its earlier value and nothing is logged.
    if (SavedDateTime.empty()) return;
    if (auto stamp = StampText::Read(SavedDateTime)) {
        _saveDateTime = InMachineTimeZone(*stamp);
        return;
    }
    engine::Log::WarningF("The idle stamp {0} cannot be read; it counts as no stamp", SavedDateTime);
    JsonFields::Reject("SavedDateTime");
    // Emptying the field keeps the unreadable text out of the digest and the next save.
    SavedDateTime.clear();
}

std::string IdleSystem::SaveState() { return CurrentText(); }

std::string IdleSystem::CurrentText() const {
    nlohmann::ordered_json json;
    json["SavedDateTime"] = SavedDateTime;
    json["HeroIsAvailable"] = HeroIsAvailable;
    return json.dump();
}
