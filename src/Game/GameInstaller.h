#pragma once

#include "Framework/DI/IInstaller.h"

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class BaseMenuController;
class Gate;
class GameStateMachine;
class GridController;
class InputManager;
class MainGameInteractionManager;
class PlayingStateMachine;
class RangeDisplayer;
class WaveController;

/// Registers a match scene's nine central objects with the scene container, each under exactly one
/// contract, in a fixed order. A reference the scene left unset fails its registration with the
/// container's null-argument error, and the ones after it are not made: every match scene sets all nine.
class GameInstaller : public engine::Component, public DI::IInstaller {
public:
    /// Scene data, in the order they are registered. `baseMenuController` is the in-match menu
    /// controller; `waveController` the main, tutorial or visiting controller.
    void SetReferences(MainGameInteractionManager* mainGameInteractionManager, GameStateMachine* gameStateMachine,
                       PlayingStateMachine* playingStateMachine, GridController* gridController,
                       BaseMenuController* baseMenuController, WaveController* waveController, Gate* gate,
                       RangeDisplayer* rangeDisplayer, InputManager* inputManager);

    void Install(DI::ContainerBuilder& builder) override;

private:
    engine::Weak<MainGameInteractionManager> _mainGameInteractionManager;
    engine::Weak<GameStateMachine> _gameStateMachine;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    engine::Weak<GridController> _gridController;
    engine::Weak<BaseMenuController> _baseMenuController;
    engine::Weak<WaveController> _waveController;
    engine::Weak<Gate> _gate;
    engine::Weak<RangeDisplayer> _rangeDisplayer;
    engine::Weak<InputManager> _inputManager;
};
