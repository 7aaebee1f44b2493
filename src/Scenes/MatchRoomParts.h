#pragma once

#include "Analytics/SceneType.h"

namespace engine {
class AssetCache;
class Camera;
class GameObject;
class RectTransform;
class Scene;
class SpriteRenderer;
} // namespace engine

class BaseMenuController;
class Gate;
class GameStateMachine;
class GridController;
class OnGameFinishedEventHandler;
class PlayingStateMachine;
class RangeDisplayer;
class WaveController;

/// What every match room (the Game room, the Visiting room) is built from, so the rooms share one
/// board, one HUD frame and one match object and differ only in their set-up and pages.
namespace MatchRoomParts {

/// The board and what lies on and around it. The board's set-up list and its wave controller are
/// the room's own.
struct Board {
    GridController* Grid = nullptr;
    engine::SpriteRenderer* Rug = nullptr;
    engine::SpriteRenderer* Background = nullptr;
    Gate* TheGate = nullptr;
    RangeDisplayer* Range = nullptr;
};

/// The match's referees and their object.
struct Match {
    engine::GameObject* Object = nullptr;
    GameStateMachine* Game = nullptr;
    PlayingStateMachine* Playing = nullptr;
};

/// The camera and the scene container that injects the room; returns the camera.
engine::Camera& AddCameraAndContainer(engine::Scene& scene);

/// A child of the match's canvas kept inside the screen's safe area: the HUD, the top bar and the
/// pages go under it, so no button sits under a notch.
engine::GameObject& AddSafeArea(engine::GameObject& canvas);

/// The top bar the board stays below, with the way back to the main menu. It is HUD: a press on
/// it is a press on the interface, not on the board.
engine::RectTransform& BuildTopBar(engine::GameObject& canvas, engine::AssetCache& assets);

/// The rug, the room's backdrop, the grid of the "Game" board settings below `topBar`, the gate
/// and the range circle.
Board BuildBoard(engine::Scene& scene, engine::AssetCache& assets, engine::Camera& camera,
                 engine::RectTransform& topBar);

/// Gives `waves` the night collection, the portal template and the four placing actions.
void FurnishWaveController(WaveController& waves, engine::AssetCache& assets);

/// The match object: both state machines, the interaction manager, the touch input, the match
/// installer of the room's nine central objects, the preparation and the end page's opening.
Match AddMatch(engine::Scene& scene, engine::AssetCache& assets, engine::Camera& camera, const Board& board,
               BaseMenuController& menus, WaveController& waves);

/// Both analytics handlers on the match object, reporting as `sceneType`; returns the finish
/// handler, which the pages' Exit and Restart buttons report through.
OnGameFinishedEventHandler& AddMatchAnalytics(engine::GameObject& match, SceneType sceneType);

} // namespace MatchRoomParts
