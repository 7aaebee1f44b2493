#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Keeps a second copy of the game out of a data folder while this one runs, so neither undoes the
/// other's saves: an exclusive lock (flock) on `nightgate.lock` in the folder, held as long as the
/// object lives. The system drops it when the process ends in any way, a crash included, so a
/// lock file left behind never locks anyone out.
class DataFolderLock {
public:
    static constexpr const char* FileName = "nightgate.lock";

    /// Locks `folder`, which must exist. nullopt, with an error naming the folder, when another copy
    /// holds it. When the lock file cannot be opened (a folder this user cannot write) the run
    /// goes on with a warning and holds nothing: no copy can write there, so none can undo another.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Whether this copy holds the folder's lock.
    bool Holds() const { return _descriptor >= 0; }

private:
    explicit DataFolderLock(int descriptor) : _descriptor(descriptor) {}
    void Release();

    int _descriptor = -1;
};

} // namespace engine
