#pragma once

namespace engine {
class GameObject;
}

/// Makes `unit` (a tower, enemy or hero root) one unit of the units' sorting layer whose order
/// follows its height on screen, so lower units cover higher ones. `offsetPivot` moves the height
/// it is sorted by (towards its feet when the object's position is above them); a unit that never
/// moves (a tower) is sorted once.
void AddHeightSort(engine::GameObject& unit, float offsetPivot = 0, bool moves = true);
