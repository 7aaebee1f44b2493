/*
 * Lets the wave run for a while, then marks one enemy per portal and pauses the match so the
 * player can look. The sequence is a task started on entering ShowEnemies, with taps off until its
 * last step.
 */
#include "Game/Tutorial/TutorialShowEnemies.h"

#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/PlayingStateMachine.h"

#include "engine/Engine.h"

namespace Game::Tutorial {

void TutorialShowEnemies::Initialize(PlayingStateMachine& playingStateMachine) {
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
}

void TutorialShowEnemies::OnCreate() {
    _enemyPortalSpawner = FindInScene<TutorialDataSpawner>("tutorial board data");
    WhenEntering(TutorialState::ShowEnemies, [this] { EngineRef().StartTask(ShowEnemies(), this); });
    // Leaving removes the pointers only; the pause made by the task is not undone here.
    WhenLeaving(TutorialState::ShowEnemies, [this] { DestroyIndicators(_indicatorInstances); });
}

engine::Routine TutorialShowEnemies::ShowEnemies() {
    engine::Log::Info("Showing enemies");
    SetNextStepInputActive(false);
    co_await WhileMatchPaused(_playingStateMachine);
    ActFrom(_playingStateMachine, PlayingState::Preparing, PlayingAction::Playing);
    co_await engine::Wait::RealSeconds(WatchSeconds);
    // The match may have been paused during the watch. Waiting again means the enemies are marked,
    // and the lesson's own pause requested, only once it has resumed.
    co_await WhileMatchPaused(_playingStateMachine);
    IndicateEnemies();
    ActFrom(_playingStateMachine, PlayingState::Playing, PlayingAction::Pause);
    // Whatever the match did meanwhile, the player must be able to go on.
    SetNextStepInputActive(true);
}

void TutorialShowEnemies::IndicateEnemies() {
    TutorialDataSpawner* spawner = _enemyPortalSpawner.Get();
    if (!spawner) return;
    // A portal with no enemy to offer, or an indicator that could not be placed, is passed over,
    // so the list holds only pointers that exist.
    for (EnemyPortal* portal : spawner->SpawnedPortals())
        if (Enemy* enemy = FirstEnemyOf(*portal))
            if (engine::GameObject* indicator = PlaceIndicator(_indicatorPrefab, enemy->GetTransform().Position()))
                _indicatorInstances.push_back(indicator->GetWeak());
}

} // namespace Game::Tutorial
