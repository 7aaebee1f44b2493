#pragma once

#include "Game/PlayingStateMachine.h"

#include "engine/scene/Component.h"
#include "engine/schedule/Routine.h"

class GameStateMachine;

/// An older way of starting a match, kept inert: nothing calls PrepareScene.
class GameInit : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine);
    /// Counts down ten seconds of game time, logging "{n} Seconds Remaining" from 9 to 0, then acts
    /// StartGame on the game machine.
    void PrepareScene(const PlayingStateMachine::StateEnter& record);

private:
    engine::Routine CountDown();

    GameStateMachine* _gameStateMachine = nullptr;
    PlayingStateMachine* _playingStateMachine = nullptr;
};
