#pragma once

namespace engine {

/// The kinds of log line the game writes. Debug lines (figures for whoever tunes the game) go to the
/// log file only; exception lines come from errors caught at a callback boundary.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

} // namespace engine
