#pragma once

#include "engine/physics/LayerMask.h"

/// The object layers the match's colliders and UI sit on. 5 and 6 are fixed by the HUD and the
/// build menu: a press on layer 5 hides the menu, a press on layer 6 is a press on the menu.
namespace GameLayers {
/// The HUD's raycast targets.
inline constexpr int UI = 5;
/// The build menu's ring of buttons.
inline constexpr int InteractableUI = 6;
/// Cells, foundations and towers: what a board tap can pick.
inline constexpr int Board = 8;
/// Heroes' bodies; picked before anything on the board.
inline constexpr int Heroes = 9;
/// Enemies' bodies, found by the attackers' circle queries and the gate's trigger.
inline constexpr int Enemies = 10;
/// The gate's trigger.
inline constexpr int Gate = 11;
/// Attack-range circles; never picked by a tap.
inline constexpr int Ranges = 12;

/// What a tap on the board may land on.
inline constexpr engine::LayerMask Pickable = engine::LayerBit(Board) | engine::LayerBit(Heroes);
} // namespace GameLayers
