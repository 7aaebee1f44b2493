#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

/// One wave of a night (data asset "WaveData"): what each portal of the board sends and what
/// clearing the wave pays. Read-only at run time.
class WaveData {
public:
    /// A run of enemies of one kind.
    struct WaveGroup {
        /// Seconds before the group's first enemy.
        float DelayBeforeGroup = 2;
        /// The enemy template's name; read as a name only, so reading a wave instantiates nothing.
        std::string Prefab;
        int EnemyCount = 1;
        /// Seconds between two enemies of the group.
        float DelayBetweenEnemies = 1;
    };
    /// Reads "DelayBeforeGroup", "Prefab", "EnemyCount" and "DelayBetweenEnemies"; missing members
    /// keep their defaults. Other assets that list enemy groups read them the same way.
    friend void from_json(const nlohmann::json& json, WaveGroup& group);

    /// What one portal sends, groups in spawn order.
    struct Portal {
        std::vector<WaveGroup> EnemyGroups;
    };

    /// Element i feeds the i-th portal of the board.
    const std::vector<Portal>& Portals() const { return _portals; }
    /// DreamDust paid when the wave is cleared.
    int DustReward() const { return _dustReward; }
    /// DreamEssence paid when the wave is cleared.
    int EssenceReward() const { return _essenceReward; }

    /// Reads "Portals" (objects with "EnemyGroups"), "DustReward" and "EssenceReward"; missing
    /// members keep their defaults. A wave without portals, or a portal without groups, is logged
    /// with the asset's name and kept as written.
    friend void from_json(const nlohmann::json& json, WaveData& wave);

private:
    std::vector<Portal> _portals;
    int _dustReward = 500;
    int _essenceReward = 100;
};
