#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

struct CategoryElementTag;

/// Ties a hero's template to the permanent-upgrade category whose purchase makes the hero
/// available (data asset "HeroData").
struct HeroData {
    /// The category that unlocks the hero; null in an asset that names none.
    const CategoryElementTag* Tag = nullptr;
    /// Template path of the hero (its root carries a BaseHero); empty for none.
    std::string HeroPrefab;
};

/// Reads "Tag" (a CategoryElementTag asset name) and "HeroPrefab" (a template path); a missing
/// member keeps its default.
void from_json(const nlohmann::json& json, HeroData& data);
