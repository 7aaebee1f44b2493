/*
 * Replaces whole files by filling a temporary file beside the target, syncing it and renaming it
 * over the target, then syncing the folder. The steps report failure through errno, so each one
 * must keep the first error intact until TryWrite turns it into text. Reading sorts open failures
 * by errno into missing, denied and failed. A process-wide fault setting lets tests make a chosen
 * step fail. Temporary files that outlive a killed process are recognised by name and removed by
 * RemoveLeftoverTemps.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <regex>
#include <system_error>

namespace engine {
namespace {

// Atomic, since a test may set it while another thread reads or writes files.
std::atomic<AtomicFile::FaultStep> injectedFault{AtomicFile::FaultStep::None};
std::atomic<unsigned> tempCounter{0};

bool FaultAt(AtomicFile::FaultStep step) { return injectedFault.load() == step; }

std::string LastErrorText() { return std::system_category().message(errno); }

// The process id keeps running processes apart and the counter keeps writes within one process
// apart, threads included. The first write of prefs.json in process 812 uses prefs.json.tmp.812.0,
// the next write of any file ends in .812.1. The name stays in the target's folder because rename
// cannot cross file systems.
std::filesystem::path TempPathFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += fmt::format(".tmp.{}.{}", static_cast<long>(::getpid()), tempCounter.fetch_add(1));
    return temp;
}

/// Writes every byte of `text`; on the WhileWriting fault only the first half gets out, the way a
/// full disk would leave it.
bool WriteAll(std::FILE* stream, std::string_view text) {
    if (FaultAt(AtomicFile::FaultStep::WhileWriting)) {
        // A text of 11 bytes leaves 5 in the stream; errno is set by hand because no real call
        // failed.
        std::fwrite(text.data(), 1, text.size() / 2, stream);
        errno = EIO;
        return false;
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool FlushToDisk(std::FILE* stream) {
    if (FaultAt(AtomicFile::FaultStep::BeforeFlush)) {
        errno = EIO;
        return false;
    }
    // fflush hands the stdio buffer to the system and fsync pushes it to the disk, so the order
    // matters. Both must finish before the rename, or a power loss could leave the new name
    // pointing at missing data.
    return std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
}

/// Fills the temporary file and closes it; false (with errno set) on the first failing step.
bool FillTempFile(const std::filesystem::path& temp, std::string_view text) {
    // The x mode refuses a file that already exists, so a write never shares its temporary file
    // with another.
    std::FILE* stream = std::fopen(temp.c_str(), "wbx");
    if (stream == nullptr) return false;
    bool written = WriteAll(stream, text) && FlushToDisk(stream);
    // fclose runs even after a failed write, to free the stream, and may change errno; the earlier
    // error is the one worth reporting.
    int savedErrno = errno;
    bool closed = std::fclose(stream) == 0;
    if (!written) errno = savedErrno;
    // A failed close counts as a failed write, so the target is not replaced.
    return written && closed;
}

bool RenameOver(const std::filesystem::path& temp, const std::filesystem::path& file) {
    if (FaultAt(AtomicFile::FaultStep::BeforeRename)) {
        errno = EIO;
        return false;
    }
    // rename replaces an existing target in one step, so a reader opening the name finds the old
    // file or the new one.
    return std::rename(temp.c_str(), file.c_str()) == 0;
}

/// Makes the rename itself durable. Some file systems cannot sync a folder; the new contents are
/// already in place then, so that is only worth a warning.
void SyncFolder(const std::filesystem::path& file) {
    // A bare name such as prefs.json has no parent path; its folder is the working directory.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    // EINVAL and EROFS are how a file system says it cannot sync a folder, so they are passed over
    // silently.
    if (::fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS)
        Log::WarningF("Could not sync the folder of {}: {}", file.string(), LastErrorText());
    ::close(descriptor);
}

/// Whether `name` is one TempPathFor gives: "<file>.tmp.<pid>.<n>".
bool IsTempName(const std::string& name) {
    // Matches prefs.json.tmp.812.0 but not prefs.json.corrupt.1 or prefs.json.tmp. It must follow
    // any change to TempPathFor, or leftovers stay behind. Static, so the pattern is compiled
    // once.
    static const std::regex pattern(R"(.+\.tmp\.[0-9]+\.[0-9]+)");
    return std::regex_match(name, pattern);
}

void RemoveLeftoverTemp(const std::filesystem::path& temp) {
    std::error_code error;
    // remove gives false without an error when the file is already gone, and that case is not
    // logged.
    if (std::filesystem::remove(temp, error))
        Log::InfoF("Removed {}, left behind by a write that was cut short", temp.string());
    else if (error)
        Log::WarningF("Could not remove the leftover temporary file {}: {}", temp.string(), error.message());
}

std::FILE* OpenToRead(const std::filesystem::path& file) {
    if (FaultAt(AtomicFile::FaultStep::OpeningToRead)) {
        errno = EACCES;
        return nullptr;
    }
    return std::fopen(file.c_str(), "rb");
}

std::optional<std::string> ReadAll(std::FILE* stream) {
    std::string contents;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) contents.append(buffer, count);
    // fread gives 0 both at the end and on an error; only ferror tells them apart. A partial text
    // is dropped rather than returned as if whole.
    if (std::ferror(stream)) return std::nullopt;
    return contents;
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view text) {
    std::optional<std::string> error = TryWrite(file, text);
    if (error) Log::ErrorF("Could not write {}: {}", file.string(), *error);
    return !error;
}

// The rename is tried only once the temporary file is complete and closed. After the rename the
// result is success whatever SyncFolder meets, since the new contents are already in place.
std::optional<std::string> AtomicFile::TryWrite(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temp = TempPathFor(file);
    if (!FillTempFile(temp, text) || !RenameOver(temp, file)) {
        // Taken before the removal below, which may change errno.
        std::string reason = LastErrorText();
        std::error_code ignored; // the temporary file may never have been created
        std::filesystem::remove(temp, ignored);
        return reason;
    }
    SyncFolder(file);
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    ReadError ignored = ReadError::None;
    return Read(file, ignored);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file, ReadError& error) {
    std::FILE* stream = OpenToRead(file);
    if (stream == nullptr) {
        // errno must be read straight after the failed open, before a call that could change it. A
        // missing file is an ordinary answer for callers and is not logged.
        error = errno == ENOENT                     ? ReadError::Missing
                : errno == EACCES || errno == EPERM ? ReadError::AccessDenied
                                                    : ReadError::Failed;
        if (error != ReadError::Missing) Log::ErrorF("Could not read {}: {}", file.string(), LastErrorText());
        return std::nullopt;
    }
    std::optional<std::string> contents = ReadAll(stream);
    error = contents ? ReadError::None : ReadError::Failed;
    // Logged before fclose, which could replace the errno of the failed read.
    if (!contents) Log::ErrorF("Could not read {}: {}", file.string(), LastErrorText());
    std::fclose(stream);
    return contents;
}

bool AtomicFile::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw for file system errors; it gives false
    // instead.
    return std::filesystem::exists(path, error);
}

bool AtomicFile::CreateDirectories(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::ErrorF("Could not create the folder {}: {}", folder.string(), error.message());
        return false;
    }
    // Confirms that what now stands at the path is a folder, so true is not given for a plain file
    // of that name.
    if (!std::filesystem::is_directory(folder, error)) {
        Log::ErrorF("Could not create the folder {}: a file is in the way", folder.string());
        return false;
    }
    return true;
}

void AtomicFile::RemoveLeftoverTemps(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // increment with an error code reports a failure instead of throwing, and the loop then ends;
    // files removed up to that point stay removed.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        // Folders and other special entries are skipped even when their name fits the pattern.
        if (entry->is_regular_file(typeError) && IsTempName(entry->path().filename().string()))
            RemoveLeftoverTemp(entry->path());
    }
    if (error && error != std::errc::no_such_file_or_directory)
        Log::WarningF("Could not look for leftover temporary files in {}: {}", folder.string(), error.message());
}

void AtomicFile::SetFaultForTests(FaultStep step) { injectedFault.store(step); }

} // namespace engine
