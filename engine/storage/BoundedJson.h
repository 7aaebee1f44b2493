#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace engine {

/// Reads the JSON files of the data folder. A text that nests arrays and objects deeper than
/// MaxDepth is refused: writing such a value back recurses once per level and runs out of stack,
/// and nothing the game writes comes near the limit.
class BoundedJson {
public:
    static constexpr int MaxDepth = 64;
    static constexpr const char* TooDeep = "the JSON nests deeper than 64 levels";

    /// The value in `text` (nlohmann's json or ordered_json). Throws nlohmann's parse_error when
    /// the text is not JSON, and std::runtime_error when it nests deeper than MaxDepth.
    template <class Json> static Json Parse(std::string_view text) {
        bool tooDeep = false;
        // Refused levels are skipped as they are read, so the deep value is never built.
        typename Json::parser_callback_t limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, Json&) {
            if (depth > MaxDepth) tooDeep = true;
            return !tooDeep;
        };
        Json parsed = Json::parse(text, limit);
        if (tooDeep) throw std::runtime_error(TooDeep);
        return parsed;
    }
};

} // namespace engine
