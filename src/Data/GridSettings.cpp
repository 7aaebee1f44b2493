/*
 * Reads the board's size over its defaults, then checks the merged result. Zero rows or columns
 * pass, a cell size of 0 does not, and YOffset is not checked.
 */
#include "Data/GridSettings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, GridSettings& settings) {
    settings.CellSize = json.value("CellSize", settings.CellSize);
    settings.Columns = json.value("Columns", settings.Columns);
    settings.Rows = json.value("Rows", settings.Rows);
    settings.YOffset = json.value("YOffset", settings.YOffset);
    if (settings.CellSize <= 0 || settings.Columns < 0 || settings.Rows < 0)
        throw std::invalid_argument("a board needs a positive cell size and no negative row or column count");
}
