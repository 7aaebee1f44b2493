/*
 * Fills the fields common to all upgrades from JSON and rejects an upgrade whose tag does not
 * resolve.
 */
#include "Game/Upgrades/BaseUpgradeInfo.h"

#include "Framework/Stats/UpgradeTag.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, BaseUpgradeInfo& info) {
    info._tag = engine::AssetCache::Resolve<UpgradeTag>(json.value("Tag", std::string()));
    if (!info._tag) throw std::runtime_error("an upgrade needs a Tag that names an UpgradeTag asset");
    // An absent member keeps its present value, but one of the wrong type throws.
    info._name = json.value("Name", info._name);
    info._description = json.value("Description", info._description);
    info._iconSprite = json.value("Icon", info._iconSprite);
}
