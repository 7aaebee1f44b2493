/*
 * Ties registered states to their JSON files, loading or creating a file at registration and
 * rewriting the files when digests change. RegisterState settles what becomes of an existing file
 * before the entry joins the list, because every listed entry is overwritten by the next pass.
 * From then on Update compares digests and runs WriteAllStates, which calls WriteState for each
 * entry. Failures meet in NoteWriteFailure, whose _dirty flag and retry time hold back later
 * passes. Save, TryLoad and ItemExists work on files directly, outside the list and the retry
 * state.
 */
#include "Framework/Save/SaveSystem.h"

#include "Framework/Save/RejectedMembers.h"

#include "engine/schedule/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <fmt/ranges.h>

#include <algorithm>

#include <system_error>

using engine::AtomicFile;
using engine::Log;

std::filesystem::path SaveSystem::RootPath() { return engine::DataFolder::Current() / SaveName; }

std::filesystem::path SaveSystem::FileOf(const std::string& itemName) { return RootPath() / (itemName + ".json"); }

bool SaveSystem::EnsureSaveFolder() { return AtomicFile::CreateDirectories(RootPath()); }

void SaveSystem::OnCreate() {
    if (EnsureSaveFolder()) AtomicFile::RemoveLeftoverTemps(RootPath());
}

bool SaveSystem::Save(const std::string& itemName, const std::string& json) {
    return EnsureSaveFolder() && AtomicFile::Write(FileOf(itemName), json);
}

bool SaveSystem::TryLoad(const std::string& itemName, std::string& json) {
    json.clear();
    std::optional<std::string> contents = AtomicFile::Read(FileOf(itemName));
    if (!contents) return false;
    json = std::move(*contents);
    return true;
}

bool SaveSystem::ItemExists(const std::string& itemName) { return AtomicFile::Exists(FileOf(itemName)); }

void SaveSystem::RegisterState(IHaveSaveState& saveState, const std::string& saveId) {
    bool needsWrite = !ItemExists(saveId);
    if (!needsWrite) {
        // What a missing file would have given; put back if the file turns out unreadable. Taken
        // without SaveState, whose copy into the saved fields would change what the load keeps.
        std::string valuesBeforeLoading = saveState.CurrentText();
        switch (LoadFromFile(saveState, saveId)) {
        case LoadOutcome::Loaded: break;
        case LoadOutcome::MembersDropped:
            // The next write would lose the player's values for good; keep them beside the save.
            if (!KeepFileAside(saveId, fmt::format("{} keeps what it could read", saveId))) return;
            // The file has just been moved away, so the loaded values must be written now rather
            // than at the next change.
            needsWrite = true;
            break;
        case LoadOutcome::Unreadable:
            // The file is moved before the values are restored, and a failure of either step
            // returns before the state is listed, so no later pass writes it.
            if (!KeepFileAside(saveId, fmt::format("{} starts from its initial values", saveId)) ||
                !RestoreValues(saveState, saveId, valuesBeforeLoading))
                return;
            needsWrite = true;
            break;
        case LoadOutcome::Denied: return; // nothing known of the file, so nothing may replace it
        }
    }
    // The digest is taken after loading or restoring, so the loaded values do not count as a
    // change. The entry is listed before its first write, so a failure there is made good by the
    // retries in Update.
    _registeredSaveStates.push_back({&saveState, saveState.GetHash(), saveId});
    if (needsWrite && !WriteState(_registeredSaveStates.back())) NoteWriteFailure({saveId});
}

SaveSystem::LoadOutcome SaveSystem::LoadFromFile(IHaveSaveState& saveState, const std::string& saveId) {
    AtomicFile::ReadError error = AtomicFile::ReadError::None;
    std::optional<std::string> text = AtomicFile::Read(FileOf(saveId), error);
    // Checked before the missing text: a denied file must not pass for a damaged one, which
    // RegisterState would move aside and replace.
    if (error == AtomicFile::ReadError::AccessDenied) {
        Log::ErrorF("The save file {} may not be read; it is left as it is and {} will not be saved this run",
                    FileOf(saveId).string(), saveId);
        return LoadOutcome::Denied;
    }
    if (!text) {
        Log::ErrorF("The save file {} exists but could not be read", FileOf(saveId).string());
        return LoadOutcome::Unreadable;
    }
    // Has to exist before LoadState runs, since a note made without a collector is lost.
    RejectedMembers rejected;
    try {
        saveState.LoadState(*text);
    } catch (const std::exception& error) {
        Log::ErrorF("The save file {} could not be loaded: {}", FileOf(saveId).string(), error.what());
        return LoadOutcome::Unreadable;
    }
    if (rejected.Names().empty()) return LoadOutcome::Loaded;
    Log::WarningF("The save file {} holds {} in a form that cannot be read; the default is used instead",
                  FileOf(saveId).string(), fmt::join(rejected.Names(), ", "));
    return LoadOutcome::MembersDropped;
}

bool SaveSystem::KeepFileAside(const std::string& saveId, const std::string& consequence) {
    std::filesystem::path file = FileOf(saveId);
    std::filesystem::path aside = file;
    aside += ".corrupt";
    // Tries .corrupt, then .corrupt.1, .corrupt.2 and so on, starting again from the plain name
    // each time so that suffixes do not pile up.
    for (int n = 1; AtomicFile::Exists(aside); ++n) {
        aside = file;
        aside += fmt::format(".corrupt.{}", n);
    }
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::ErrorF("Could not keep {} aside as {}: {}; {} will not be saved this run", file.string(), aside.string(),
                    error.message(), saveId);
        return false;
    }
    Log::WarningF("Kept the save file as it was in {}; {}", aside.string(), consequence);
    return true;
}

bool SaveSystem::RestoreValues(IHaveSaveState& saveState, const std::string& saveId, const std::string& text) {
    try {
        saveState.LoadState(text);
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, "restoring the initial values of " + saveId);
        Log::ErrorF("{} cannot read its own saved text; it will not be saved this run", saveId);
        return false;
    }
}

void SaveSystem::Update() {
    bool wrote = false;
    for (std::size_t i = 0; i < _registeredSaveStates.size(); ++i) {
        Hash128 current = _registeredSaveStates[i].State->GetHash();
        if (current == _registeredSaveStates[i].SavedHash) continue;
        // Recorded before any write, so a change whose write fails no longer shows as a
        // difference; _dirty remembers that it is still owed.
        _registeredSaveStates[i].SavedHash = current;
        if (WaitingToRetry()) continue; // the pass after the wait writes this change too
        // Only this entry's digest is up to date so far, so two changed states cause two passes in
        // one frame, unless the first one fails.
        WriteAllStates();
        wrote = true;
    }
    // Repeats a failed pass once its wait is over, even when no digest has changed since.
    if (_dirty && !wrote && !WaitingToRetry()) WriteAllStates();
}

bool SaveSystem::WaitingToRetry() const { return _dirty && Now() < _nextRetryTime; }

double SaveSystem::Now() const { return GetEngine() ? GetTime().UnscaledTimeSinceStart : 0; }

void SaveSystem::WriteAllStates() {
    std::vector<std::string> failed;
    for (const Entry& entry : _registeredSaveStates)
        if (!WriteState(entry)) failed.push_back(entry.SaveId);
    if (!failed.empty()) {
        NoteWriteFailure(failed);
        return;
    }
    // Reached only when every entry was written; the next failure is then logged anew and waits
    // FirstRetryDelay again.
    _dirty = false;
    _failureLogged = false;
    _retryDelay = 0;
}

bool SaveSystem::WriteState(const Entry& entry) {
    // An exception from SaveState counts as a failed write of this entry alone, so the pass goes
    // on to the others.
    try {
        std::string text = entry.State->SaveState();
        std::error_code folderError;
        std::filesystem::create_directories(RootPath(), folderError);
        std::optional<std::string> error = AtomicFile::TryWrite(FileOf(entry.SaveId), text);
        if (!error) return true;
        // Logged once per run of failures, by NoteWriteFailure's caller.
        if (!_failureLogged) Log::ErrorF("Could not write {}: {}", FileOf(entry.SaveId).string(), *error);
        return false;
    } catch (const std::exception& error) {
        if (!_failureLogged) Log::Exception(error, "SaveState of " + entry.SaveId);
        return false;
    }
}

void SaveSystem::NoteWriteFailure(const std::vector<std::string>& saveIds) {
    _dirty = true;
    // Every pass leaves temporary files and log lines behind; a full disk gains nothing from more.
    _retryDelay = _retryDelay == 0 ? FirstRetryDelay : std::min(_retryDelay * 2, MaxRetryDelay);
    // Successive failures wait 0.5, 1, 2, 4 and then 4 seconds each time, counted from the latest
    // failure.
    _nextRetryTime = Now() + _retryDelay;
    if (_failureLogged) return;
    _failureLogged = true;
    Log::ErrorF("Could not save {}; trying again now and then until it works", fmt::join(saveIds, ", "));
}
