/*
 * Guards a data folder with a non-blocking flock whose lifetime is that of one descriptor. Take
 * has three outcomes: an object holding the lock, an object with descriptor -1 that holds nothing
 * when locking is not possible, and nullopt when the folder is in use. Moving passes the
 * descriptor on, so one object at a time closes it.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
    // lock after the game has ended.
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::WarningF("Could not open the lock file {}: {}; running without the data folder's lock", file.string(),
                      std::strerror(errno));
        return DataFolderLock(-1);
    }
    int result = 0;
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting; only a call
    // interrupted by a signal is repeated.
    do result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return DataFolderLock(descriptor);
    // Saved because close may change errno.
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
        Log::ErrorF("The data folder {} is in use by another copy of Nightgate", folder.string());
        return std::nullopt;
    }
    Log::WarningF("Could not lock {}: {}; running without the data folder's lock", file.string(), std::strerror(error));
    return DataFolderLock(-1);
}

// The source is left with -1, so its destructor does not close the lock that moved here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    // Without this check a self-move would release the lock it should keep.
    if (this != &other) {
        Release();
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // Closing the only descriptor of the open file drops its flock.
    if (_descriptor >= 0) ::close(_descriptor);
    // Makes a second Release do nothing, rather than close a number the system may have reused.
    _descriptor = -1;
}

} // namespace engine
