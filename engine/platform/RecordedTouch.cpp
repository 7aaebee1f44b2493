/*
 * Turns a recorded touch into one line of JSON and back. ToLine writes the members in a fixed
 * order, while FromLine accepts them in any order and ignores extra ones. Reading checks frame,
 * finger, phase, x and y in turn and stops at the first bad one, so `why` describes that one
 * alone. The helpers report failure through an empty optional plus `why`, which stays untouched on
 * success.
 */
#include "engine/platform/RecordedTouch.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Stationary is the input layer's own phase, never one a platform reports, so it is not recorded.
constexpr std::array<std::pair<TouchPhase, const char*>, 4> PhaseNames{{{TouchPhase::Began, "began"},
                                                                        {TouchPhase::Moved, "moved"},
                                                                        {TouchPhase::Ended, "ended"},
                                                                        {TouchPhase::Canceled, "canceled"}}};

const char* PhaseName(TouchPhase phase) {
    for (auto [value, name] : PhaseNames)
        if (value == phase) return name;
    // Reached for a phase outside the table, such as Stationary, so a line still gets a name that
    // PhaseNamed can read.
    return "moved";
}

std::optional<TouchPhase> PhaseNamed(const std::string& text) {
    for (auto [value, name] : PhaseNames)
        if (text == name) return value;
    return std::nullopt;
}

/// The member as a whole number from 0 to `maximum`; nullopt, with `why`, otherwise.
std::optional<std::int64_t> WholeMember(const nlohmann::json& json, const char* name, std::int64_t maximum,
                                        std::string& why) {
    auto it = json.find(name);
    if (it == json.end()) {
        why = fmt::format("\"{}\" is missing", name);
        return std::nullopt;
    }
    // The reader keeps every number without a sign as unsigned, so a negative one is a signed integer.
    const bool inRange = it->is_number_unsigned() && it->get<std::uint64_t>() <= static_cast<std::uint64_t>(maximum);
    // A number written with a fraction, such as 3.0, is stored as a float and is refused here too.
    if (!inRange) {
        why = fmt::format("\"{}\" must be a whole number from 0 to {}", name, maximum);
        return std::nullopt;
    }
    // The value is at most `maximum`, itself an int64, so the conversion cannot overflow.
    return it->get<std::int64_t>();
}

// Unlike WholeMember, this takes negative and fractional numbers, so a position may lie off the
// screen or between pixels.
std::optional<float> PixelMember(const nlohmann::json& json, const char* name, std::string& why) {
    auto it = json.find(name);
    if (it == json.end()) {
        why = fmt::format("\"{}\" is missing", name);
        return std::nullopt;
    }
    // The type is tested first because get<float> throws on a value such as a string.
    if (!it->is_number() || !std::isfinite(it->get<float>())) {
        why = fmt::format("\"{}\" must be a number of pixels", name);
        return std::nullopt;
    }
    return it->get<float>();
}

/// Whole pixels as whole numbers (644, not 644.0), so recordings read as people write them.
nlohmann::ordered_json PixelText(float pixels) {
    constexpr float WholeRange = 1e9f;
    // The bound keeps the cast well within int64 and turns away infinity, which equals its own
    // floor; 644.5 fails the first test and stays a float.
    if (pixels == std::floor(pixels) && std::fabs(pixels) < WholeRange) return static_cast<std::int64_t>(pixels);
    return pixels;
}

} // namespace

std::string RecordedTouch::ToLine() const {
    // The ordered type keeps members in the order they are assigned; the plain json type would
    // sort them by name.
    nlohmann::ordered_json line;
    line["frame"] = Frame;
    line["finger"] = Touch.FingerId;
    line["phase"] = PhaseName(Touch.Phase);
    line["x"] = PixelText(Touch.Position.x);
    line["y"] = PixelText(Touch.Position.y);
    return line.dump();
}

std::optional<RecordedTouch> RecordedTouch::FromLine(std::string_view line, std::string& why) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    auto frame = WholeMember(json, "frame", std::numeric_limits<std::int64_t>::max(), why);
    if (!frame) return std::nullopt;
    auto finger = WholeMember(json, "finger", std::numeric_limits<int>::max(), why);
    if (!finger) return std::nullopt;
    auto phaseMember = json.find("phase");
    if (phaseMember == json.end()) {
        why = "\"phase\" is missing";
        return std::nullopt;
    }
    // A phase that is not a string takes the same path as an unknown name, and dump() can print
    // either in the message.
    auto phase = phaseMember->is_string() ? PhaseNamed(phaseMember->get<std::string>()) : std::nullopt;
    if (!phase) {
        why = fmt::format("unknown phase {} (began, moved, ended or canceled)", phaseMember->dump());
        return std::nullopt;
    }
    auto x = PixelMember(json, "x", why);
    if (!x) return std::nullopt;
    auto y = PixelMember(json, "y", why);
    if (!y) return std::nullopt;
    // The finger was limited to int's maximum above, so narrowing it loses nothing.
    return RecordedTouch{*frame, {static_cast<int>(*finger), *phase, {*x, *y}}};
}

} // namespace engine
