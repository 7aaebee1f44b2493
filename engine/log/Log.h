#pragma once

#include "engine/log/LogLevel.h"
#include "engine/log/LogLine.h"

#include <fmt/format.h>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string_view>

namespace engine {

/// The game's log: standard error, plus `nightgate.log` once OpenFile names the data folder. Debug
/// lines go to the file only.
/// Usable from the first line of main on. Write, and the level helpers built on it, lock: any thread may log.
/// The file is written through a buffer that is flushed by every warning, error and exception and
/// when the file closes, so a frame's info line costs no disk write and a crash report is on disk.
class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    /// An error caught at a callback boundary; `where` names the boundary ("Update of Foo").
    static void Exception(const std::exception& error, std::string_view where = {});

    template <class... Args> static void DebugF(fmt::format_string<Args...> f, Args&&... args) {
        Debug(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void InfoF(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void WarningF(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void ErrorF(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);
    /// Past this size the file becomes `nightgate.1.log` (replacing the one before) and a new
    /// file begins, so the log never holds more than twice this on disk.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    /// Also writes to `folder/nightgate.log` from now on (appending). Returns false, and logs
    /// why, when the file cannot be opened. Tests pass a small `maxFileBytes`.
    static bool OpenFile(const std::filesystem::path& folder, std::size_t maxFileBytes = MaxFileBytes);
    /// Flushes and closes the file; later lines go to standard error only.
    static void CloseFile();
    /// Turns standard-error output off and on (tests keep their output readable).
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
