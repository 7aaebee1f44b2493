/*
 * Fills a TowerEvolutionData from JSON, resolving the tag's name to an asset pointer and the bonus
 * type's name to an enum value. Absent members leave their fields as they were.
 */
#include "Game/Grid/TowerEvolutionData.h"

#include "Game/Grid/EvolutionTag.h"

#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// The comparison is exact, so "add" in lower case throws as well.
TowerEvolution::EvolutionBonusType ReadBonusType(const std::string& text) {
    if (text == "Multiply") return TowerEvolution::EvolutionBonusType::Multiply;
    if (text == "Add") return TowerEvolution::EvolutionBonusType::Add;
    throw std::invalid_argument("BonusType is neither Multiply nor Add: " + text);
}

} // namespace

void from_json(const nlohmann::json& json, TowerEvolutionData& data) {
    if (auto tag = json.find("Tag"); tag != json.end())
        data.Tag = engine::AssetCache::Resolve<EvolutionTag>(tag->get<std::string>());
    data.Value = json.value("Value", data.Value);
    // Only a present member is checked; leaving it out keeps the default, Multiply, without an
    // error.
    if (auto type = json.find("BonusType"); type != json.end())
        data.BonusType = ReadBonusType(type->get<std::string>());
    data.Sprite = json.value("Sprite", data.Sprite);
}
