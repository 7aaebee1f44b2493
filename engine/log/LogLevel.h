#pragma once

namespace engine {

/// The four kinds of log line the game writes. Exception lines come from errors caught at a
/// callback boundary.
enum class LogLevel { Info, Warning, Error, Exception };

} // namespace engine
