#pragma once

#include "Framework/Save/IHaveSaveState.h"
#include "engine/schedule/DateTime.h"

#include <string>

/// The visiting allowance: how many visits the player may still start, refilled to NrOfMaxVisits
/// by a daily check once a whole day has passed since the previous check. Saved as
/// "VisitingSaveData". A long-lived service.
class VisitingSavedData : public IHaveSaveState {
public:
    /// The allowance after a refill.
    static constexpr int NrOfMaxVisits = 2;

    /// Visits the player may still start; the visiting end screen takes one after each visit, with
    /// no lower bound.
    int VisitsLeft = NrOfMaxVisits;
    /// The stamp text (see StampText) of the previous daily check; empty before the first one.
    std::string SavedDateTime;

    /// The daily check at the local moment `now`: reads the previous stamp, refills the allowance
    /// when at least one whole day (truncated towards zero) lies between that stamp and `now`, and
    /// always stamps `now`. No stamp yet counts as a stamp of 1 January 1999, so the first check
    /// refills. An unreadable stamp is logged as a warning and counts as no stamp.
    void UpdateVisitsLeft(const engine::DateTime& now);

    /// Digest of VisitsLeft, then SavedDateTime.
    Hash128 GetHash() const override;
    /// Reads VisitsLeft and SavedDateTime (a missing or wrongly typed member keeps its field).
    /// Throws when `state` is not a JSON object.
    void LoadState(const std::string& state) override;
    /// {"VisitsLeft":n,"SavedDateTime":"<stamp text>"}.
    std::string SaveState() override;
    /// The text SaveState returns.
    std::string CurrentText() const override;

private:
    /// The last stamp read back from SavedDateTime.
    engine::DateTime _saveDateTime = InitialSaveDateTime();

    static engine::DateTime InitialSaveDateTime();
};
