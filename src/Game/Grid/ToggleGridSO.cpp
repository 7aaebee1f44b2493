/*
 * Keeps the switches in one flat array of rows times columns entries. Resize establishes that
 * length, and GetValue and SetValue depend on it, as they check only row and column before
 * indexing.
 */
#include "Game/Grid/ToggleGridSO.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

bool ToggleGridSO::GetValue(int row, int col) const {
    return Contains(row, col) && _toggles[static_cast<std::size_t>(row * _columns + col)];
}

void ToggleGridSO::SetValue(int row, int col, bool value) {
    if (!Contains(row, col)) {
        engine::Log::ErrorF("({0}, {1}) is outside the {2} x {3} toggle grid", row, col, _rows, _columns);
        return;
    }
    _toggles[static_cast<std::size_t>(row * _columns + col)] = value;
}

void ToggleGridSO::Resize(int rows, int columns) {
    _rows = std::max(rows, 1);
    _columns = std::max(columns, 1);
    // Values keep their flat index, not their cell: going from 3 x 3 to 3 x 4, the switch at (1,
    // 0), index 3, becomes (0, 3).
    _toggles.resize(static_cast<std::size_t>(_rows * _columns), false);
}

void from_json(const nlohmann::json& json, ToggleGridSO& grid) {
    grid._toggles = json.value("toggles", std::vector<bool>{});
    grid.Resize(json.value("rows", grid._rows), json.value("columns", grid._columns));
}
