/*
 * Reads waves and their enemy groups from JSON, with the fields' present values standing in for
 * missing members and empty lists logged but still loaded.
 */
#include "Game/Grid/WaveData.h"

#include "Game/Grid/LevelAssetName.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace {

WaveData::WaveGroup ReadGroup(const nlohmann::json& json) {
    WaveData::WaveGroup group;
    group.DelayBeforeGroup = json.value("DelayBeforeGroup", group.DelayBeforeGroup);
    group.Prefab = json.value("Prefab", group.Prefab);
    group.EnemyCount = json.value("EnemyCount", group.EnemyCount);
    group.DelayBetweenEnemies = json.value("DelayBetweenEnemies", group.DelayBetweenEnemies);
    return group;
}

} // namespace

void from_json(const nlohmann::json& json, WaveData::WaveGroup& group) { group = ReadGroup(json); }

void from_json(const nlohmann::json& json, WaveData& wave) {
    std::string name = LevelAssetName(wave);
    // Clearing first makes a repeated read replace the portal list instead of adding to it.
    wave._portals.clear();
    for (auto& portal : json.value("Portals", nlohmann::json::array())) {
        WaveData::Portal entry;
        for (auto& group : portal.value("EnemyGroups", nlohmann::json::array()))
            entry.EnemyGroups.push_back(ReadGroup(group));
        if (entry.EnemyGroups.empty())
            engine::Log::ErrorF("Wave {}: portal {} has no enemy groups", name, wave._portals.size());
        // A portal without groups is still stored, because its position ties it to the board:
        // dropping entry 0 would give entry 1's groups to the first portal.
        wave._portals.push_back(std::move(entry));
    }
    if (wave._portals.empty()) engine::Log::ErrorF("Wave {}: no portal entries", name);
    wave._dustReward = json.value("DustReward", wave._dustReward);
    wave._essenceReward = json.value("EssenceReward", wave._essenceReward);
}
