#pragma once

#include "engine/math/Color.h"

/// The colours of the game's look, named as its art guide names them; every screen takes its
/// colours from here.
namespace Palette {

/// Behind every screen.
inline constexpr engine::Color NightBackground = engine::Color::FromHex(0x141833);
inline constexpr engine::Color Panel = engine::Color::FromHex(0x232a52);
inline constexpr engine::Color PanelOutline = engine::Color::FromHex(0x3b4480);
inline constexpr engine::Color Text = engine::Color::FromHex(0xf4f1ff);
inline constexpr engine::Color SecondaryText = engine::Color::FromHex(0xa9a6c9);
/// The match currency.
inline constexpr engine::Color DreamDust = engine::Color::FromHex(0xffd54a);
/// The meta currency.
inline constexpr engine::Color DreamEssence = engine::Color::FromHex(0xa98bff);
/// Good, affordable, a win.
inline constexpr engine::Color Good = engine::Color::FromHex(0x5ef2a0);
/// Danger, unaffordable, a loss.
inline constexpr engine::Color Danger = engine::Color::FromHex(0xff5d73);

} // namespace Palette
