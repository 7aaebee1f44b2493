#pragma once

#include "Game/Grid/TowerEvolution.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class EvolutionTag;

/// What one evolution's template gives its TowerEvolution and draws over the tower (data asset
/// "TowerEvolutionData", named after the evolution).
struct TowerEvolutionData {
    const EvolutionTag* Tag = nullptr;
    float Value = 0;
    TowerEvolution::EvolutionBonusType BonusType = TowerEvolution::EvolutionBonusType::Multiply;
    /// Sprite drawn over the tower.
    std::string Sprite;
};

/// Reads "Tag" (an EvolutionTag asset name), "Value", "BonusType" ("Multiply" or "Add") and
/// "Sprite"; an unknown bonus type throws (the asset is refused and logged).
void from_json(const nlohmann::json& json, TowerEvolutionData& data);
