#pragma once

#include "Game/Tutorial/TutorialStateBehaviour.h"

#include "engine/schedule/Routine.h"

class TutorialDataSpawner;

namespace Game::Tutorial {

/// Lets the player watch the first enemies come out: starts the wave, and 1.5 s of real time later
/// points at the first enemy of every portal and pauses the match. The tap receiver is off
/// meanwhile. Where a page has paused the match, each act waits for the page to resume it, so the
/// lesson never acts from a state the playing machine refuses.
class TutorialShowEnemies : public TutorialStateBehaviour {
public:
    /// Real seconds between the start of the wave and the pause.
    static constexpr double WatchSeconds = 1.5;

    /// Inject-marked.
    void Initialize(PlayingStateMachine& playingStateMachine);
    /// Scene data: the template of one pointer.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }

protected:
    /// Finds the machine and the scene's first tutorial board data; follows ShowEnemies.
    void OnCreate() override;

private:
    /// A task owned by this behaviour: its destruction cancels the wait.
    engine::Routine ShowEnemies();
    void IndicateEnemies();

    std::string _indicatorPrefab;
    engine::Weak<TutorialDataSpawner> _enemyPortalSpawner;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    std::vector<engine::Weak<engine::GameObject>> _indicatorInstances;
};

} // namespace Game::Tutorial
