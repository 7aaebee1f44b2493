/*
 * Marks the route of the first enemy of each spawned portal with arrows while the lesson is in
 * ShowPath, and takes them away when that state is left. OnCreate ties both ends to the lesson's
 * machine, and the weak handles in _indicatorInstances connect them: IndicatePath adds to the
 * list, the leaving handler empties it.
 */
#include "Game/Tutorial/TutorialShowPath.h"

#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/PlayingStateMachine.h"

#include <cmath>
#include <numbers>

namespace Game::Tutorial {

void TutorialShowPath::Initialize(PlayingStateMachine& playingStateMachine) {
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
}

void TutorialShowPath::OnCreate() {
    _enemyPortalSpawner = FindInScene<TutorialDataSpawner>("tutorial board data");
    WhenEntering(TutorialState::ShowPath, [this] { ShowPath(); });
    WhenLeaving(TutorialState::ShowPath, [this] { DestroyIndicators(_indicatorInstances); });
}

void TutorialShowPath::ShowPath() {
    engine::Log::Info("Showing path");
    // In a state other than Playing this does nothing, and the arrows are still placed.
    ActFrom(_playingStateMachine, PlayingState::Playing, PlayingAction::Pause);
    TutorialDataSpawner* spawner = _enemyPortalSpawner.Get();
    if (!spawner) return;
    for (EnemyPortal* portal : spawner->SpawnedPortals())
        if (Enemy* enemy = FirstEnemyOf(*portal))
            for (float fraction : ArrowFractions) IndicatePath(*enemy, fraction);
}

void TutorialShowPath::IndicatePath(Enemy& enemy, float fraction) {
    const engine::Vector2 at = enemy.GetPositionAlongPath(fraction);
    // The last arrow, at 0.99, looks ahead to about 1.0. A step to the right, (1, 0), gives
    // atan2(-1, 0), a turn of -90 degrees; a step up gives 0.
    const engine::Vector2 ahead = enemy.GetPositionAlongPath(fraction + DirectionLookAhead);
    // The turn that brings the arrow's up axis, (0, 1), onto the direction of the path.
    const float degrees = static_cast<float>(std::atan2(-(ahead.x - at.x), ahead.y - at.y) * 180.0 / std::numbers::pi);
    if (engine::GameObject* arrow = PlaceIndicator(_indicatorPrefab, at, degrees))
        _indicatorInstances.push_back(arrow->GetWeak());
}

} // namespace Game::Tutorial
