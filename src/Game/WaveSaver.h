#pragma once

#include "Framework/Save/IHaveSaveState.h"
#include "engine/events/ObservableValue.h"

#include <string>

/// The player's progress: the chapter ("capitol") and night reached, saved as "WaveSaver", and
/// the wave of the night being played, which is not saved. A long-lived service.
class WaveSaver : public IHaveSaveState {
public:
    /// 0-based chapter index; the battle advances it. Saved through SavedCapitolIndex.
    engine::ObservableValue<int>& CapitolIndex() { return _capitolIndex; }
    const engine::ObservableValue<int>& CapitolIndex() const { return _capitolIndex; }
    /// 0-based night index within the chapter. Saved through SavedNightIndex.
    engine::ObservableValue<int>& NightIndex() { return _nightIndex; }
    const engine::ObservableValue<int>& NightIndex() const { return _nightIndex; }
    /// 0-based wave index within the night being played; set by the battle; not saved.
    engine::ObservableValue<int> WaveIndex{0};
    /// The file's copy of CapitolIndex.
    int SavedCapitolIndex = 0;
    /// The file's copy of NightIndex.
    int SavedNightIndex = 0;

    /// Digest of NightIndex, then CapitolIndex.
    Hash128 GetHash() const override;
    /// Reads both saved indices (a missing or wrongly typed member keeps its field), then sets the
    /// chapter and after it the night. Throws when `state` is not a JSON object.
    void LoadState(const std::string& state) override;
    /// Copies both indices into their saved fields and returns
    /// {"SavedCapitolIndex":n,"SavedNightIndex":n}.
    std::string SaveState() override;
    /// SaveState's text of the live values, without copying them into the saved fields.
    std::string CurrentText() const override;

private:
    engine::ObservableValue<int> _capitolIndex{0};
    engine::ObservableValue<int> _nightIndex{0};
};
