#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file text storage that never leaves a half-written file behind: a write goes to a
/// temporary file beside the target (`name.tmp.<pid>.<n>`), is flushed to disk and then renamed
/// over the target, so a reader or a crash sees either the old contents or the new ones.
/// Failures are logged with the file's name; nothing here throws.
class AtomicFile {
public:
    /// The step at which SetFaultForTests makes every following write fail; OpeningToRead makes
    /// every read fail instead, as a file the account may not read does.
    enum class FaultStep { None, WhileWriting, BeforeFlush, BeforeRename, OpeningToRead };
    /// Why Read gave nothing.
    enum class ReadError {
        None,
        Missing,
        /// The file is there but the account may not open it; its contents are unknown, not bad.
        AccessDenied,
        Failed,
    };

    /// Replaces `file` with `text`. Returns false, and logs why, when the write failed; the old
    /// file is then untouched and the temporary file removed. The folder must exist.
    [[nodiscard]] static bool Write(const std::filesystem::path& file, std::string_view text);
    /// Write without logging, for callers that report failures their own way (a retry loop that
    /// logs once): nullopt on success, otherwise the reason.
    [[nodiscard]] static std::optional<std::string> TryWrite(const std::filesystem::path& file, std::string_view text);
    /// The whole contents of `file`; nullopt when it does not exist (silently) or cannot be read
    /// (logged).
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// As Read, also telling why it gave nothing (None when it gave the contents).
    static std::optional<std::string> Read(const std::filesystem::path& file, ReadError& error);
    /// Whether something exists at `path`; false, without logging, when that cannot be told.
    static bool Exists(const std::filesystem::path& path);
    /// Creates `folder` and its missing parents. Returns false, and logs why, when it cannot;
    /// true when it already exists as a folder.
    [[nodiscard]] static bool CreateDirectories(const std::filesystem::path& folder);

    /// Removes the temporary files a write cut short (a kill before its rename) left in `folder`.
    /// Only for a folder no other running copy writes to. Each removal is logged; a missing folder
    /// holds nothing to remove.
    static void RemoveLeftoverTemps(const std::filesystem::path& folder);

    /// Test only: makes every write (or read, for OpeningToRead) from now on fail at `step`, until
    /// called with None.
    static void SetFaultForTests(FaultStep step);
};

} // namespace engine
