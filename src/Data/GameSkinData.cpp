/*
 * Rebuilds the chapter skins from JSON, clearing first so that a repeated read does not append to
 * the old list.
 */
#include "Data/GameSkinData.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, GameSkinData& data) {
    data.GameSkins.clear();
    for (auto& skin : json.value("GameSkins", nlohmann::json::array()))
        data.GameSkins.push_back({skin.value("Background", std::string()), skin.value("Carpet", std::string())});
}
