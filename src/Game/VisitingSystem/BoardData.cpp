/*
 * Fills a board from JSON: the name, then the foundations, then the portals. Both lists are
 * cleared first, so reading into a used board leaves no old entries. An entry starts as a default
 * object whose own values are the fallbacks for missing keys.
 */
#include "Game/VisitingSystem/BoardData.h"

#include "Game/Grid/LevelAssetName.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, BoardData& board) {
    board._name = LevelAssetName(board);
    board.BoardCellDatas.clear();
    for (auto& entry : json.value("BoardCellDatas", nlohmann::json::array())) {
        BoardData::BoardCellData cell;
        cell.FoundationPrefab = entry.value("FoundationPrefab", cell.FoundationPrefab);
        // A pair is read from a two-element array: [3, 1] gives column 3 and row 1.
        cell.FoundationCoordinates = entry.value("FoundationCoordinates", cell.FoundationCoordinates);
        cell.IsTower = entry.value("IsTower", cell.IsTower);
        cell.TowerPrefab = entry.value("TowerPrefab", cell.TowerPrefab);
        board.BoardCellDatas.push_back(std::move(cell));
    }
    board.PortalDatas.clear();
    for (auto& entry : json.value("PortalDatas", nlohmann::json::array())) {
        BoardData::PortalData portal;
        portal.PortalPrefab = entry.value("PortalPrefab", portal.PortalPrefab);
        portal.PortalCoordinates = entry.value("PortalCoordinates", portal.PortalCoordinates);
        portal.WaveElements = entry.value("WaveElements", portal.WaveElements);
        board.PortalDatas.push_back(std::move(portal));
    }
}
