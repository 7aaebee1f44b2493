#pragma once

#include "Game/Grid/WaveData.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

/// A preset board (data asset "BoardData"): foundations, some carrying towers, and portals with
/// their enemy groups. The tutorial's board and the visiting boards are made of these.
class BoardData {
public:
    /// One foundation to place.
    struct BoardCellData {
        /// Template name of the foundation.
        std::string FoundationPrefab;
        /// (column, row) of the board.
        std::pair<int, int> FoundationCoordinates{0, 0};
        /// A tower stands on the foundation.
        bool IsTower = false;
        /// Template name of the tower; empty for none.
        std::string TowerPrefab;
    };
    /// One portal to place.
    struct PortalData {
        /// Template name of the portal.
        std::string PortalPrefab;
        /// (column, row) of the board.
        std::pair<int, int> PortalCoordinates{0, 0};
        /// The portal's enemy groups, in spawn order.
        std::vector<WaveData::WaveGroup> WaveElements;
    };

    /// In placement order.
    std::vector<BoardCellData> BoardCellDatas;
    /// In placement order.
    std::vector<PortalData> PortalDatas;

    /// The name the asset was read under, for error texts; empty outside the asset cache.
    const std::string& Name() const { return _name; }

    /// Reads "BoardCellDatas" (objects with "FoundationPrefab", "FoundationCoordinates" [column, row],
    /// "IsTower", "TowerPrefab") and "PortalDatas" (objects with "PortalPrefab", "PortalCoordinates",
    /// "WaveElements", enemy groups as a wave lists them). Missing members keep their defaults.
    friend void from_json(const nlohmann::json& json, BoardData& board);

private:
    std::string _name;
};
