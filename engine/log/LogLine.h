#pragma once

#include "engine/log/LogLevel.h"

#include <string>

namespace engine {

/// One line as the log wrote it, kept by a LogCapture.
struct LogLine {
    LogLevel Level = LogLevel::Info;
    std::string Text;
};

} // namespace engine
