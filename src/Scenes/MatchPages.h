#pragma once

namespace engine {
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

class OnGameFinishedEventHandler;

/// The template of one reward row of the end page.
inline constexpr const char* EndScreenRewardTemplatePath = "Prefabs/EndScreenReward";

/// Adds the match's pages under `canvas`, whose InGameMenuController collects them: the gameplay
/// page with the play button first (the bottom page, opened first), then the pause page and the end
/// page. Puts the pause button into `topBar`. The Exit buttons lead to the main menu and the Restart
/// buttons reload the Game room, each reported through `finished`.
void AddMatchPages(engine::GameObject& canvas, engine::GameObject& topBar, engine::AssetCache& assets,
                   OnGameFinishedEventHandler& finished);

/// Builds one reward row of the end page under `root`.
void BuildEndScreenRewardTemplate(engine::GameObject& root);
