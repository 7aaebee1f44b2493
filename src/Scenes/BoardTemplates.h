#pragma once

namespace engine {
class AssetCache;
class GameObject;
} // namespace engine

/// Resource path of one board cell: a Cell offering the foundation build, a box collider on the
/// board layer and a faint "board_cell" sprite. The board scales it to its cell size.
inline constexpr const char* CellTemplatePath = "Prefabs/Cell";
/// Resource path of a foundation: a Foundation offering the sale, a box collider on the board
/// layer in front of the cells, and one of the foundation pictures.
inline constexpr const char* FoundationTemplatePath = "Prefabs/Foundation";

/// Builds the "Prefabs/Cell" template into `root`.
void BuildCellTemplate(engine::GameObject& root, engine::AssetCache& assets);
/// Builds the "Prefabs/Foundation" template into `root`.
void BuildFoundationTemplate(engine::GameObject& root, engine::AssetCache& assets);
/// Builds the match's gate under `parent`, the board's parent, on the gate cell of the "Game"
/// GridSettings: a Gate with the "Game" GateSettings' health, a ClipPlayer on the "Gate"
/// animations and a trigger on the gate layer covering the end of every enemy path.
engine::GameObject& AddGate(engine::GameObject& parent, engine::AssetCache& assets);
