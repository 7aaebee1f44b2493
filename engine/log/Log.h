#pragma once

#include "engine/log/LogLevel.h"
#include "engine/log/LogLine.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string_view>

namespace engine {

/// The game's log: standard error, plus `nightgate.log` once OpenFile names the data folder.
/// Usable from the first line of main on; every call is main-thread only except Write, which locks.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    /// An error caught at a callback boundary; `where` names the boundary ("Update of Foo").
    static void Exception(const std::exception& error, std::string_view where = {});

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
    /// Also writes to `folder/nightgate.log` from now on (appending). Returns false, and logs
    /// why, when the file cannot be opened.
    static bool OpenFile(const std::filesystem::path& folder);
    static void CloseFile();
    /// Turns standard-error output off and on (tests keep their output readable).
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
