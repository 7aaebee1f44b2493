/*
 * Works out the folder for files that outlive a run, from an explicit path, the environment or the
 * account's home, in that order. Prepare also creates it, but does not make it current: the caller
 * passes the result to Use. Until Use has named a folder, Current works the default out afresh on
 * each call.
 */
#include "engine/storage/DataFolder.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr const char* GameFolderName = "nightgate";

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (value == nullptr || *value == '\0') return {};
    return value;
}

/// $HOME, else the account's home from the password database (HOME can be unset under services).
std::filesystem::path HomeFolder() {
    std::filesystem::path home = EnvironmentPath("HOME");
    if (!home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, so a fixed size stands in.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An account without an entry gives result 0 with found left null, so both are checked.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    if (found->pw_dir == nullptr) return {};
    // pw_dir points into buffer; the returned path copies the text before buffer is freed.
    return found->pw_dir;
}

} // namespace

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& explicitPath) {
    // Used exactly as given, without the game's folder name added.
    if (!explicitPath.empty()) return explicitPath;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
    std::filesystem::path dataHome = EnvironmentPath("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either. /srv/data gives
    // /srv/data/nightgate, while the relative value data falls through to the home folder.
    if (dataHome.is_absolute()) return dataHome / GameFolderName;
    std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / GameFolderName;
}

// Shared by the whole process without a lock of its own.
std::filesystem::path DataFolder::_inUse;

void DataFolder::Use(const std::filesystem::path& folder) { _inUse = folder; }

std::filesystem::path DataFolder::Current() { return _inUse.empty() ? Resolve() : _inUse; }

std::optional<std::filesystem::path> DataFolder::Prepare(const std::filesystem::path& explicitPath) {
    std::filesystem::path folder = Resolve(explicitPath);
    if (folder.empty()) {
        Log::Error("Could not find a data folder: no home folder is known; pass --data-dir");
        return std::nullopt;
    }
    if (!AtomicFile::CreateDirectories(folder)) return std::nullopt;
    return folder;
}

} // namespace engine
