#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

/// A grid of on/off switches, rows by columns (data asset "ToggleGridSO"). It was meant to be
/// painted in a level editor; the game has no editor and nothing at run time reads it, so it
/// stays a plain data type.
class ToggleGridSO {
public:
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    /// False outside the grid.
    bool GetValue(int row, int col) const;
    /// Logs an error and changes nothing outside the grid.
    void SetValue(int row, int col, bool value);
    /// Re-makes the switches at the new size (each at least 1), keeping the old values in flat
    /// order up to the shorter length, as a change of size in an editor would.
    void Resize(int rows, int columns);
    /// Row-major: index row x columns + column.
    const std::vector<bool>& Toggles() const { return _toggles; }

private:
    friend void from_json(const nlohmann::json& json, ToggleGridSO& grid);
    bool Contains(int row, int col) const { return row >= 0 && row < _rows && col >= 0 && col < _columns; }

    int _rows = 3;
    int _columns = 3;
    std::vector<bool> _toggles = std::vector<bool>(9, false);
};

/// "rows", "columns" and "toggles" (booleans in row-major order); the switches are then fitted to
/// the size as Resize does.
void from_json(const nlohmann::json& json, ToggleGridSO& grid);
