/*
 * Holds the bought level index of the tower kinds and converts the list to JSON text and back.
 * Lookup and purchase scan it in order and stop at the first matching name, so a later duplicate
 * from a loaded text is kept but not consulted. A load replaces the list as a whole or leaves it
 * untouched.
 */
#include "Game/Upgrades/TowerUpgradesSaveData.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"

#include "engine/math/Saturating.h"

#include <optional>

namespace {

/// The entries in `json`, or nullopt when it is not an array of objects.
std::optional<std::vector<TowerUpgradesSaveData::TowerSaveInfo>> ReadEntries(const nlohmann::ordered_json& json) {
    if (!json.is_array()) return std::nullopt;
    std::vector<TowerUpgradesSaveData::TowerSaveInfo> entries;
    for (auto& item : json) {
        // One element that is not an object rejects the whole array, so LoadState keeps its
        // present entries instead of taking a partial list.
        if (!item.is_object()) return std::nullopt;
        TowerUpgradesSaveData::TowerSaveInfo entry;
        JsonFields::Read(item, "Name", entry.Name);
        JsonFields::Read(item, "CurrentLevel", entry.CurrentLevel);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

int TowerUpgradesSaveData::GetTowerLevel(const std::string& towerName) const {
    for (auto& entry : _towerSaveInfos)
        if (entry.Name == towerName) return entry.CurrentLevel;
    return -1;
}

int TowerUpgradesSaveData::PurchaseTowerLevel(const std::string& towerName) {
    for (auto& entry : _towerSaveInfos)
        if (entry.Name == towerName) return entry.CurrentLevel = engine::SaturatingAdd(entry.CurrentLevel, 1);
    // Level indices start at 0, so a first purchase stores 0, distinct from the -1 that
    // GetTowerLevel returns for an absent name.
    _towerSaveInfos.push_back({towerName, 0});
    return 0;
}

Hash128 TowerUpgradesSaveData::GetHash() const {
    Hash128Builder builder;
    builder.Add(static_cast<int>(_towerSaveInfos.size()));
    // A first purchase changes the count and a later one changes a level, so either alters the
    // hashed values.
    for (auto& entry : _towerSaveInfos) builder.Add(entry.CurrentLevel);
    return builder.Result();
}

void TowerUpgradesSaveData::LoadState(const std::string& state) {
    auto json = JsonFields::ParseObject(state);
    if (auto* entries = JsonFields::Find(json, "_towerSaveInfos")) {
        if (auto list = ReadEntries(*entries)) _towerSaveInfos = std::move(*list);
        else JsonFields::Reject("_towerSaveInfos");
    }
}

std::string TowerUpgradesSaveData::SaveState() { return CurrentText(); }

std::string TowerUpgradesSaveData::CurrentText() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (auto& info : _towerSaveInfos) {
        nlohmann::ordered_json entry;
        entry["Name"] = info.Name;
        entry["CurrentLevel"] = info.CurrentLevel;
        entries.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    // This key and the two member names above must match those LoadState and ReadEntries look for.
    json["_towerSaveInfos"] = std::move(entries);
    return json.dump();
}
