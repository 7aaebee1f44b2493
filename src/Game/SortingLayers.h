#pragma once

/// The sorting layers of the match's world renderers, drawn in this order; inside a layer the
/// sorting order decides. The board (backdrop, cells, foundations, paths, ranges) keeps layer 0.
namespace SortingLayers {
inline constexpr int Board = 0;
/// Towers, enemies and heroes, ordered by their height on screen (HeightSort) among each other.
inline constexpr int Units = 1;
/// What flies over the units: projectiles, blasts, damage numbers.
inline constexpr int Effects = 2;
/// The build menu's ring, over everything of the world.
inline constexpr int Menus = 3;
} // namespace SortingLayers
