/*
 * Sends every line through Write, which under one mutex hands it to the console logger, to the
 * file logger while one is open, and to the live captures. OpenFile, CloseFile and
 * SetConsoleEnabled change that shared state under the same mutex; a LogCapture enrols in its
 * constructor and leaves in its destructor. The mutex is not recursive, so code that holds it must
 * not log.
 */
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Lock guards the other members. Console is null until the first line is written, File is null
// while no file is open, and Captures holds pointers it does not own.
struct LogState {
    std::mutex Lock;
    std::shared_ptr<spdlog::logger> Console;
    std::shared_ptr<spdlog::logger> File;
    bool ConsoleEnabled = true;
    std::vector<LogCapture*> Captures;
};

// Built on the first call, so a line logged during static initialisation elsewhere finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Exception: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

std::shared_ptr<spdlog::logger> MakeConsole() {
    auto logger =
        std::make_shared<spdlog::logger>("nightgate", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // This threshold is what keeps debug lines off the console; the file logger's is trace, which
    // lets them through.
    logger->set_level(spdlog::level::info);
    return logger;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.Lock);
    if (!state.Console) state.Console = MakeConsole();
    // The text goes in as an argument, not as the format, so braces in it are printed as they
    // stand.
    if (state.ConsoleEnabled) state.Console->log(ToSpdlog(level), "{}", text);
    if (state.File) state.File->log(ToSpdlog(level), "{}", text);
    // Captures record even with the console off, and copy the text because the view may not
    // outlive this call.
    for (LogCapture* capture : state.Captures) capture->_lines.push_back({level, std::string(text)});
}

void Log::Exception(const std::exception& error, std::string_view where) {
    if (where.empty()) Write(LogLevel::Exception, error.what());
    else Write(LogLevel::Exception, fmt::format("{} (in {})", error.what(), where));
}

bool Log::OpenFile(const std::filesystem::path& folder, std::size_t maxFileBytes) {
    try {
        constexpr std::size_t OldFilesKept = 1;
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "nightgate.log").string(),
                                                                           maxFileBytes, OldFilesKept);
        auto logger = std::make_shared<spdlog::logger>("nightgate-file", sink);
        logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::warn);
        std::lock_guard lock(State().Lock);
        State().File = logger;
        return true;
    } catch (const std::exception& error) {
        // Unwinding has released any lock taken in the try block by now; Error locks again through
        // Write and would deadlock otherwise.
        Error(fmt::format("Could not open the log file in {}: {}", folder.string(), error.what()));
        return false;
    }
}

void Log::CloseFile() {
    std::lock_guard lock(State().Lock);
    if (State().File) State().File->flush();
    State().File.reset();
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().Lock);
    State().ConsoleEnabled = enabled;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().Lock);
    State().Captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().Lock);
    auto& captures = State().Captures;
    // Erased by value, not popped from the end, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.Text.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    return std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.Level == level && line.Text.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) { return line.Level == level; });
}

} // namespace engine
