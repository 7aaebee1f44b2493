/*
 * Reads one rig part from JSON, with helpers that check number pairs and hex colours. Only the
 * name is required; other absent keys keep the value the part already has. The parent is stored as
 * a name here, without being looked up.
 */
#include "engine/animation/RigPart.h"

#include <stdexcept>

namespace engine {
namespace {

Vector2 ReadVector(const nlohmann::json& json, const char* key, Vector2 fallback) {
    if (!json.contains(key)) return fallback;
    const auto& pair = json.at(key);
    // A key that is present but malformed throws instead of using the fallback.
    if (!pair.is_array() || pair.size() != 2)
        throw std::invalid_argument(std::string("\"") + key + "\" must be a pair of numbers");
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lets ReadHexColor tell a bad character from the digit 0.
    return -1;
}

Color ReadHexColor(const std::string& text) {
    const bool withAlpha = text.size() == 9;
    if (text.empty() || text[0] != '#' || (text.size() != 7 && !withAlpha))
        throw std::invalid_argument("tint \"" + text + "\" is not #rrggbb or #rrggbbaa");
    // Alpha stays 1 when the text has only three pairs.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < (withAlpha ? 4u : 3u); ++i) {
        // Skips the leading # and takes two characters per channel: "#ff8000" gives 255, 128 and
        // 0, stored as 1, about 0.502 and 0.
        int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) throw std::invalid_argument("tint \"" + text + "\" is not #rrggbb or #rrggbbaa");
        channels[i] = (high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

void from_json(const nlohmann::json& json, RigPart& part) {
    part.Name = json.at("name").get<std::string>();
    part.Sprite = json.value("sprite", part.Sprite);
    part.Parent = json.value("parent", part.Parent);
    part.Position = ReadVector(json, "position", part.Position);
    part.Rotation = json.value("rotation", part.Rotation);
    part.Scale = ReadVector(json, "scale", part.Scale);
    part.Size = ReadVector(json, "size", part.Size);
    part.Pivot = ReadVector(json, "pivot", part.Pivot);
    part.Order = json.value("order", part.Order);
    if (json.contains("tint")) part.Tint = ReadHexColor(json.at("tint").get<std::string>());
}

} // namespace engine
