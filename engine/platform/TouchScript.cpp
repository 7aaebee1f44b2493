/*
 * Loads a touch file into memory in one pass, then hands its touches out frame by frame from a
 * cursor that only moves forward.
 */
#include "engine/platform/TouchScript.h"

#include <fmt/format.h>

#include <fstream>

namespace engine {

std::optional<TouchScript> TouchScript::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("The input file {} cannot be read", file.string());
        return std::nullopt;
    }
    std::vector<RecordedTouch> touches;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        auto touch = RecordedTouch::FromLine(line, why);
        // Equal frames pass, since several touches can share one. A fault found here goes through
        // the same error path as a line FromLine refused.
        if (touch && !touches.empty() && touch->Frame < touches.back().Frame)
            why = fmt::format("frame {} comes after frame {}", touch->Frame, touches.back().Frame);
        if (!why.empty()) {
            error = fmt::format("The input file {}, line {}: {}", file.string(), number, why);
            return std::nullopt;
        }
        touches.push_back(*touch);
    }
    // The loop ends alike at the end of the file and on a read error; bad() tells them apart, so a
    // partly read file is not replayed.
    if (in.bad()) {
        error = fmt::format("The input file {} cannot be read", file.string());
        return std::nullopt;
    }
    return TouchScript(std::move(touches));
}

void TouchScript::TakeFrame(std::int64_t frame, std::vector<TouchEvent>& touches) {
    while (_next < _touches.size() && _touches[_next].Frame < frame) ++_next;
    for (; _next < _touches.size() && _touches[_next].Frame == frame; ++_next) touches.push_back(_touches[_next].Touch);
}

} // namespace engine
