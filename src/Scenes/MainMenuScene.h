#pragma once

#include "Scenes/MainMenuSceneButtons.h"

namespace engine {
class AssetCache;
class Scene;
} // namespace engine

/// The main menu's scene name.
inline constexpr const char* MainMenuSceneName = "MainMenu";

/// Builds the main menu: camera, scene container, the daily visits check, and an overlay canvas
/// (720 × 1280) with the bedroom background, the shared header and the page stack: the main page
/// (play or tutorial button, buttons to the other pages), the settings page with its four toggles,
/// and the Upgrades, Towers, Heroes and Visiting pages. The page tags and the button animation come
/// from `assets`. Returns the buttons that leave the menu, which have no destination yet.
MainMenuSceneButtons BuildMainMenuScene(engine::Scene& scene, engine::AssetCache& assets);
