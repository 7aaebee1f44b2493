#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <vector>

class GameStateMachine;
class GridController;
class GridSetupAction;

/// Furnishes the board with the scene's set-up actions, in order, as soon as the board on its own
/// object announces its cells, then starts the match (ScenePrepare to Playing).
class OrderedGridSetup : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(GameStateMachine& gameStateMachine);
    /// Scene data: the actions, run first to last.
    void SetActions(std::vector<GridSetupAction*> actions);

    /// Runs every action's Setup to its end before the next (one that throws is logged and the
    /// others still run), then acts StartGame.
    void OnGridPopulated();

protected:
    /// Follows the board on its own object; logs when there is none.
    void OnCreate() override;

private:
    std::vector<engine::Weak<GridSetupAction>> _actions;
    engine::Weak<GridController> _gridController;
    engine::Weak<GameStateMachine> _gameStateMachine;
};
