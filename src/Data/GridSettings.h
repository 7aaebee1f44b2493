#pragma once

#include <nlohmann/json_fwd.hpp>

/// A board's size (data asset "GridSettings"): the playing rows above the gate row, the columns,
/// the side of a cell in world units and the screen-pixel offset of the camera fit's two lines.
struct GridSettings {
    float CellSize = 1;
    int Columns = 4;
    int Rows = 2;
    float YOffset = 0;
};

/// "CellSize", "Columns", "Rows", "YOffset"; missing members keep their defaults. Negative counts
/// and a cell size of 0 or less are refused (the asset is logged as bad), since no board has them.
void from_json(const nlohmann::json& json, GridSettings& settings);
