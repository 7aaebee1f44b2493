/*
 * Resolves chapters and their nights from JSON into index-addressed lists and answers lookups with
 * null for an index out of range. Reading replaces the former list, and problems in the data are
 * logged without dropping a slot.
 */
#include "Game/Grid/NightCollection.h"

#include "Game/Grid/LevelAssetName.h"
#include "Game/Grid/NightData.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

const NightCollection::Capitol* NightCollection::GetCapitol(int capitolIndex) const {
    if (capitolIndex < 0 || capitolIndex >= CapitolCount()) return nullptr;
    return &_capitols[capitolIndex];
}

const NightData* NightCollection::GetNight(int capitolIndex, int nightIndex) const {
    const Capitol* capitol = GetCapitol(capitolIndex);
    if (!capitol || nightIndex < 0 || nightIndex >= static_cast<int>(capitol->Nights.size())) return nullptr;
    return capitol->Nights[nightIndex];
}

void from_json(const nlohmann::json& json, NightCollection& collection) {
    std::string name = LevelAssetName(collection);
    collection._capitols.clear();
    for (auto& entry : json.value("Capitols", nlohmann::json::array())) {
        NightCollection::Capitol capitol;
        capitol.Name = entry.value("Name", capitol.Name);
        for (auto& night : entry.value("Nights", std::vector<std::string>()))
            capitol.Nights.push_back(engine::AssetCache::Resolve<NightData>(night));
        // The chapter is not yet appended, so the list's size is its own index: the first one is
        // logged as 0. Only a missing list counts as empty here, since a night that resolved to
        // null still fills a slot.
        if (capitol.Nights.empty())
            engine::Log::ErrorF("Night collection {}: chapter {} has no nights", name, collection._capitols.size());
        collection._capitols.push_back(std::move(capitol));
    }
    if (collection._capitols.empty()) engine::Log::ErrorF("Night collection {}: no chapters", name);
}
