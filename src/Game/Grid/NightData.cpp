/*
 * Reads a night's waves, rewards, board size and cell records from JSON, and hands out the records
 * that fit a given board. Reading keeps each record without a bounds test; that waits for
 * CellInfosOn, where the caller gives the board's size.
 */
#include "Game/Grid/NightData.h"

#include "Game/Grid/GridPathSearch.h"
#include "Game/Grid/LevelAssetName.h"
#include "Game/Grid/WaveData.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using CellType = NightData::CellInfo::CellType;

// A name's position is cast to its CellType, so the order here must match the enum's values:
// "Portal" gives 2.
constexpr std::array<const char*, 6> CellTypeNames{"Empty", "Foundation", "Portal", "Ballista", "Teddy", "Plasma"};

CellType ReadCellType(const nlohmann::json& json) {
    if (json.is_number_integer()) return static_cast<CellType>(json.get<int>());
    auto name = json.get<std::string>();
    for (std::size_t value = 0; value < CellTypeNames.size(); ++value)
        if (name == CellTypeNames[value]) return static_cast<CellType>(value);
    throw std::runtime_error("unknown cell type \"" + name + "\"");
}

NightData::CellInfo ReadCellInfo(const nlohmann::json& json) {
    NightData::CellInfo cell;
    if (json.contains("Type")) cell.Type = ReadCellType(json["Type"]);
    if (json.contains("Coordinates")) cell.Coordinates = json["Coordinates"].get<std::pair<int, int>>();
    return cell;
}

} // namespace

std::vector<NightData::CellInfo> NightData::CellInfosOn(int columns, int rows) const {
    // Built only for its bounds test. With 5 columns and 4 rows, rows 1 to 4 pass in columns 0 to
    // 4, and row 0 passes only at the gate, (2, 0); a record at (1, 0) is skipped.
    GridPathSearch::Board board(columns, rows);
    std::vector<CellInfo> onBoard;
    for (std::size_t i = 0; i < _cellInfos.size(); ++i) {
        auto [x, y] = _cellInfos[i].Coordinates;
        if (board.Contains({x, y})) onBoard.push_back(_cellInfos[i]);
        else
            engine::Log::ErrorF("Night {}: cell record {} at ({}, {}) is off the {}x{} board and is skipped", _name, i,
                                x, y, columns, rows);
    }
    return onBoard;
}

void from_json(const nlohmann::json& json, NightData& night) {
    // Set first because the error texts below and in CellInfosOn use it.
    night._name = LevelAssetName(night);
    night._waves.clear();
    // A wave that resolves to null is left out, so the waves after it move down one index.
    for (auto& name : json.value("Waves", std::vector<std::string>()))
        if (auto* wave = engine::AssetCache::Resolve<WaveData>(name)) night._waves.push_back(wave);
    if (night._waves.empty()) engine::Log::ErrorF("Night {}: no waves", night._name);
    night._nightReward = json.value("NightReward", night._nightReward);
    night._progressionMultiplier = json.value("ProgressionMultiplier", night._progressionMultiplier);
    // A size of 0 or less becomes 1, so the night has at least one playing cell.
    night._rows = std::max(1, json.value("Rows", night._rows));
    night._columns = std::max(1, json.value("Columns", night._columns));
    night._cellInfos.clear();
    for (auto& cell : json.value("CellInfos", nlohmann::json::array())) night._cellInfos.push_back(ReadCellInfo(cell));
}
