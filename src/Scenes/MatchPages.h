#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <string>

namespace engine {
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

class EndScreenController;
class OnGameFinishedEventHandler;

/// The play button's size, and where it rests while a wave is prepared: anchored at the bottom
/// centre of the match's safe area, in canvas units.
inline constexpr engine::Vector2 MatchPlayButtonSize{200, 200};
inline constexpr engine::Vector2 MatchPlayButtonRest{0, 124};

/// The template of one reward row of the end page.
inline constexpr const char* EndScreenRewardTemplatePath = "Prefabs/EndScreenReward";

/// What sets one match room's pages apart from another's.
struct MatchPagesOptions {
    /// Whether the pause and end pages offer to play the night again.
    bool OffersRestart = true;
    /// The end page's words for a win and a loss.
    std::string WinTitle = "The door held!";
    std::string WinLine = "Sweet dreams until tomorrow night.";
    std::string LoseTitle = "The door gave way";
    std::string LoseLine = "The nightmares got in tonight.";
    /// Adds the end page's controller to the page's object; an EndScreenController when empty.
    std::function<EndScreenController&(engine::GameObject& endPage)> AddEndScreen;
    /// Binds more to the end page's Exit button once it is built (after its report and its way out).
    std::function<void(engine::GameObject& exitButton)> FurnishEndPageExit;
};

/// What a room may wire further into its pages.
struct MatchPagesParts {
    /// The gameplay page's play button.
    engine::GameObject* PlayButton = nullptr;
};

/// Adds the match's pages under `canvas`, whose InGameMenuController collects them: the gameplay
/// page with the play button first (the bottom page, opened first), then the pause page and the end
/// page. Puts the pause button into `topBar`. The Exit buttons lead to the main menu and the Restart
/// buttons (where `options` offer them) reload the Game room, each reported through `finished`.
MatchPagesParts AddMatchPages(engine::GameObject& canvas, engine::GameObject& topBar, engine::AssetCache& assets,
                              OnGameFinishedEventHandler& finished, const MatchPagesOptions& options = {});

/// Builds one reward row of the end page under `root`.
void BuildEndScreenRewardTemplate(engine::GameObject& root);
