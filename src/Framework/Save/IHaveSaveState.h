#pragma once

#include "Framework/Save/Hash128.h"

#include <string>

/// Something the save system keeps on disk as one JSON text file.
class IHaveSaveState {
public:
    virtual ~IHaveSaveState() = default;

    /// A digest of every value the state writes and reads back; it must change whenever one of
    /// them does. Called for every registered state on every frame, so it should be cheap.
    virtual Hash128 GetHash() const = 0;
    /// Fills the state from `state`, a text that SaveState once returned (or "" for an empty file).
    /// Throws when the text cannot be read; the state may then be left partly filled.
    virtual void LoadState(const std::string& state) = 0;
    /// The state's JSON text, written as the whole file. A record may copy its live values into
    /// its saved fields here.
    virtual std::string SaveState() = 0;
    /// The text SaveState would return now, changing nothing: the save system keeps it before
    /// loading a file, to put the state back should the file turn out unreadable.
    virtual std::string CurrentText() const = 0;
};
