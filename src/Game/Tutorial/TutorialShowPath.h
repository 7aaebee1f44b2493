#pragma once

#include "Game/Tutorial/TutorialStateBehaviour.h"

#include <array>

class Enemy;
class TutorialDataSpawner;

namespace Game::Tutorial {

/// Shows where the enemies walk: pauses a running wave and lays arrows along the path of the first
/// enemy of every portal. A portal with no enemy left gets no arrows, so the second visit, after
/// the portals have cleared, shows none. The tap receiver is left as it is.
class TutorialShowPath : public TutorialStateBehaviour {
public:
    /// The fractions of an enemy's path the arrows stand at, in the order they are placed.
    static constexpr std::array<float, 5> ArrowFractions{0.2f, 0.4f, 0.6f, 0.8f, 0.99f};
    /// How far along the path the arrow looks to find its direction.
    static constexpr float DirectionLookAhead = 0.01f;

    /// Inject-marked.
    void Initialize(PlayingStateMachine& playingStateMachine);
    /// Scene data: the template of one arrow, drawn pointing up.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }

protected:
    /// Finds the machine and the scene's first tutorial board data; follows ShowPath.
    void OnCreate() override;

private:
    void ShowPath();
    void IndicatePath(Enemy& enemy, float fraction);

    std::string _indicatorPrefab;
    engine::Weak<TutorialDataSpawner> _enemyPortalSpawner;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    std::vector<engine::Weak<engine::GameObject>> _indicatorInstances;
};

} // namespace Game::Tutorial
