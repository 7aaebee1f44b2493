#pragma once

#include "Framework/Save/IHaveSaveState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/DateTime.h"

#include <string>

class Upgrades;

/// An idle time stamp, saved as "IdleSystem". Dormant unless a loaded file sets HeroIsAvailable:
/// while active it stamps the local time before its first frame, every SaveFrequency seconds of
/// game time and whenever the app loses focus, and logs the stamp it last loaded every frame.
/// A component of the composition root's template.
class IdleSystem : public engine::Component, public IHaveSaveState {
public:
    /// Seconds of game time between two stamps while active.
    static constexpr float SaveFrequency = 60.0f;

    /// The latest stamp text (see StampText), or empty.
    std::string SavedDateTime;
    /// Whether the idle stamp is active.
    bool HeroIsAvailable = false;

    /// Inject method: the source of the hero-category event (a long-lived service).
    void Initialize(Upgrades& upgrades);

    /// Digest of SavedDateTime, then HeroIsAvailable.
    Hash128 GetHash() const override;
    /// Reads SavedDateTime and HeroIsAvailable (a missing or wrongly typed member keeps its field),
    /// then takes the loaded stamp when there is one. An unreadable stamp is logged as a warning and
    /// cleared: it counts as no stamp. Throws when `state` is not a JSON object.
    void LoadState(const std::string& state) override;
    /// {"SavedDateTime":"<stamp text>","HeroIsAvailable":bool}.
    std::string SaveState() override;
    /// The text SaveState returns.
    std::string CurrentText() const override;

protected:
    /// When active: stamps, and listens for the hero-category event.
    void OnStart() override;
    /// When active: stamps once SaveFrequency has passed since the last stamp, then logs the
    /// loaded stamp's year, month, day, hour and minute in the machine's time zone (the initial
    /// value's own fields while none was loaded).
    void Update() override;
    /// Losing focus while active stamps.
    void OnFocusChanged(bool hasFocus) override;

private:
    void Stamp();
    void OnHeroCategoryPurchased();

    float _saveTime = 0;
    /// The stamp read back from the file; 1 January of year 1 until one is loaded.
    engine::DateTime _saveDateTime = InitialSaveDateTime();
    engine::Weak<Upgrades> _upgrades;

    static engine::DateTime InitialSaveDateTime();
};
