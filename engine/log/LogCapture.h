#pragma once

#include "engine/log/LogLine.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// While alive, records every log line, so tests can assert what was written. Captures nest:
/// each one sees the lines written during its own life.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    /// Whether a line of this level contains `text`.
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    /// Whether a line of any level contains `text`.
    bool Contains(std::string_view text) const;
    std::size_t Count(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
};

} // namespace engine
