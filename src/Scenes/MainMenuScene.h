#pragma once

#include "Scenes/MainMenuSceneButtons.h"

namespace engine {
class AssetCache;
class Scene;
} // namespace engine

/// The main menu's scene name.
inline constexpr const char* MainMenuSceneName = "MainMenu";

/// Builds the main menu: camera, scene container, the daily visits check, and an overlay canvas
/// that never runs shorter than 720 × 1280 units. On it the bedroom's picture fills the whole screen;
/// the shared header (settings or back button, title, essence) and the page stack sit inside the
/// screen's safe area: the main page (title, chapter and night, the chapter's rug and toys, play or
/// tutorial button, buttons to the other pages with the visits left), the settings page with its
/// four toggles and the privacy link, the Upgrades, Towers and Heroes pages filled from their
/// upgrade data, and the Visiting page's opponent search. The page tags, animations, chapters,
/// players and rooms come from `assets`. Returns the buttons that leave the menu, which have no
/// destination yet.
MainMenuSceneButtons BuildMainMenuScene(engine::Scene& scene, engine::AssetCache& assets);
