#pragma once

#include "Game/Tutorial/TutorialStateBehaviour.h"

#include "engine/events/Subscription.h"

class Gate;
class GateEnterTrigger;
class GridController;
class TutorialDataSpawner;

namespace Game::Tutorial {

/// Lets the enemies walk on until the first of them reaches the gate, then points at the gate and
/// pauses the match. The tap receiver is off until then. Leaving the state resumes the match.
class TutorialGate : public TutorialStateBehaviour {
public:
    /// Inject-marked.
    void Initialize(PlayingStateMachine& playingStateMachine, GridController& gridController);
    /// Scene data: the template of the gate's pointer.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }

protected:
    /// Finds the machine; follows ShowGate.
    void OnCreate() override;

private:
    void ShowGate();
    /// The first gate on the board's object or below it, else the scene's first.
    Gate* FindGate() const;
    void GateEnterTrigger_OnEnemyReachedGate();
    void HideIndicators();

    std::string _indicatorPrefab;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    engine::Weak<engine::GameObject> _indicatorInstance;
    engine::Weak<GridController> _gridController;
    engine::Weak<TutorialDataSpawner> _enemyPortalSpawner;
    engine::Weak<Gate> _gate;
    engine::Weak<GateEnterTrigger> _gateEnterTrigger;
    engine::Subscription _enemyReachedGate;
};

} // namespace Game::Tutorial
