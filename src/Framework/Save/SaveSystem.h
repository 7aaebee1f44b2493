#pragma once

#include "Framework/Save/Hash128.h"
#include "Framework/Save/IHaveSaveState.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

/// Keeps the player's progress on disk: one JSON text file per registered state, in the save folder
/// `<persistent data folder>/V1`, named `<id>.json`. Once per frame it compares each state's digest
/// with the one it recorded; on every difference it records the new digest and writes every
/// registered state's file, so a change is on disk on the frame after it was made. Nothing saves
/// on pause or quit. Every write is atomic, so a crash leaves either the old file or the new one.
class SaveSystem : public engine::Component {
public:
    /// The save folder's name inside the persistent data folder.
    static constexpr const char* SaveName = "V1";

    /// Loads `saveState` from the file of `saveId` when there is one, else writes the state's
    /// current text there at once; then records its digest and watches it every frame, for as long
    /// as this component lives (`saveState` must outlive it). An unreadable file (empty, truncated,
    /// not what LoadState accepts) is logged, kept aside as `<id>.json.corrupt` (or
    /// `.corrupt.<n>`, never over an older one), and the state goes back to the values it held
    /// when it was handed in, which are then written as for a missing file. A file that loads but
    /// holds members the state could not use (RejectedMembers: another type, a number out of
    /// range) is logged with their names and kept aside the same way before the loaded values are
    /// written. When the file cannot be kept aside, the state is left out (logged) so that its file
    /// is never overwritten; so is a state whose file the account may not open, and that file is
    /// neither moved nor replaced.
    /// Several states may share an id: every pass writes each of them, the latest registered last.
    /// Works before this component's creation step.
    void RegisterState(IHaveSaveState& saveState, const std::string& saveId);

    /// Creates the save folder when it is missing, then replaces the file of `itemName` with
    /// `json`, atomically. False, logged, when the folder or the file cannot be written.
    [[nodiscard]] static bool Save(const std::string& itemName, const std::string& json);
    /// True, with `json` holding the whole file of `itemName`, when that file exists and can be
    /// read; otherwise false with `json` empty (a file that exists but cannot be read is logged).
    static bool TryLoad(const std::string& itemName, std::string& json);
    /// Whether the file of `itemName` exists.
    static bool ItemExists(const std::string& itemName);
    /// Fills the existing `record` in place from the file of `itemName` with its nlohmann
    /// from_json for ordered_json (members it does not read keep their values). False when the
    /// file is missing or unreadable (nesting too deep counts as unreadable), or when filling throws; the error is then
    /// logged as an exception and members filled before it keep their new values.
    template <class Record> static bool TryPopulate(const std::string& itemName, Record& record);

    /// The per-frame step (the engine calls it; public so it can be timed alone): compares each
    /// registered state's digest, in registration order, with the recorded one, and on each
    /// difference records the new digest and runs one write pass over every state. After a pass in
    /// which some file could not be written (a full disk) the states stay unsaved and no pass runs
    /// for FirstRetryDelay seconds of unscaled time, whatever changes meanwhile; then the pass is
    /// run again, the wait doubling after each failure up to MaxRetryDelay, until one succeeds in
    /// full. The failure is logged once until then.
    void Update() override;

    static constexpr double FirstRetryDelay = 0.5;
    static constexpr double MaxRetryDelay = 4;

protected:
    /// Creates the save folder when it is missing, and removes the temporary files that writes cut
    /// short by a kill left there.
    void OnCreate() override;

private:
    struct Entry {
        IHaveSaveState* State = nullptr;
        Hash128 SavedHash;
        std::string SaveId;
    };

    /// The save folder: engine::DataFolder::Current() joined with SaveName.
    static std::filesystem::path RootPath();
    static std::filesystem::path FileOf(const std::string& itemName);
    static bool EnsureSaveFolder();

    enum class LoadOutcome {
        Loaded,
        /// Loaded, but some members were there in a form the state could not use (logged).
        MembersDropped,
        /// The file could not be read or LoadState threw (logged).
        Unreadable,
        /// The account may not open the file; it is not known to be damaged (logged).
        Denied,
    };
    static LoadOutcome LoadFromFile(IHaveSaveState& saveState, const std::string& saveId);
    /// Moves the file of `saveId` to a free `.corrupt` name and logs that, with `consequence`;
    /// false, logged, when it cannot.
    static bool KeepFileAside(const std::string& saveId, const std::string& consequence);
    /// Puts back `text`, the state's own text from before loading; false, logged, when it throws.
    static bool RestoreValues(IHaveSaveState& saveState, const std::string& saveId, const std::string& text);

    /// A pass has failed and its wait has not run out yet.
    bool WaitingToRetry() const;
    /// The engine's unscaled time; 0 off an engine.
    double Now() const;
    void WriteAllStates();
    bool WriteState(const Entry& entry);
    void NoteWriteFailure(const std::vector<std::string>& saveIds);

    std::vector<Entry> _registeredSaveStates;
    /// Some file of the last pass (or of a registration) is not on disk yet.
    bool _dirty = false;
    /// The current run of failed writes has been logged.
    bool _failureLogged = false;
    /// The wait after the latest failed pass; 0 while passes succeed.
    double _retryDelay = 0;
    /// The unscaled time from which the next pass may run once one has failed.
    double _nextRetryTime = 0;
};

template <class Record> bool SaveSystem::TryPopulate(const std::string& itemName, Record& record) {
    std::string json;
    if (!TryLoad(itemName, json)) return false;
    try {
        engine::BoundedJson::Parse<nlohmann::ordered_json>(json).get_to(record);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "TryPopulate of " + itemName);
        return false;
    }
}
