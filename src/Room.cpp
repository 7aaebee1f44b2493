/*
 * Reads a Room from JSON, checking the kind's integer against the first and last enumerators
 * before casting it.
 */
#include "Room.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

void from_json(const nlohmann::json& json, Room& room) {
    if (json.contains("Scene")) from_json(json.at("Scene"), room.Scene);
    const auto type = json.value("RoomType", static_cast<std::int32_t>(room.RoomType));
    // A Scene in the JSON is already stored when this throws.
    if (type < static_cast<std::int32_t>(RoomType::StartScreen) || type > static_cast<std::int32_t>(RoomType::Visiting))
        throw std::invalid_argument("RoomType " + std::to_string(type) + " is not a room kind");
    room.RoomType = static_cast<::RoomType>(type);
}
