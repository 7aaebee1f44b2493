/*
 * Turns cleared-portal reports into tutorial progress: one counter both picks the wave that the
 * next preparation hands out and decides which report wins.
 */
#include "Game/Grid/TutorialWaveController.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"

const NightData* TutorialWaveController::GetCurrentNight() {
    const NightCollection* collection = GetNightCollection();
    const NightData* night = collection ? collection->GetNight(0, 0) : nullptr;
    if (!night) ReportMissingNight(0, 0);
    return night;
}

const WaveData* TutorialWaveController::GetCurrentWave(const NightData& night) {
    const auto& waves = night.Waves();
    if (waves.empty()) return nullptr;
    // With two waves, counts 0 and 1 pick them in turn; with one, count 1 falls back to it again.
    return _waveIndex < static_cast<int>(waves.size()) ? waves[_waveIndex] : waves.back();
}

void TutorialWaveController::HandlePortalEnemiesCleared(EnemyPortal&) {
    OnGameFinished.Invoke(true, 0, 0, 0);
    // The count rises before Prepare is acted, because PrepareScene asks GetCurrentWave for the
    // wave on entry into Preparing. The first report reads 0 and leaves 1; the second reads 1 and
    // wins.
    const int reportsBefore = _waveIndex++;
    if (reportsBefore == 1) {
        const NightData* night = GetCurrentNight();
        if (night && GetInventorySystem()) GetInventorySystem()->GainEssence(night->NightReward());
        if (GameStateMachine* game = GetGameStateMachine()) game->TryAct(GameAction::GameWon);
        return;
    }
    // Two portals can clear in one frame: the report after the win finds no playing machine.
    PlayingStateMachine* playing = GetPlayingStateMachine();
    if (playing && playing->CurrentState() != PlayingState::None) playing->TryAct(PlayingAction::Prepare);
}
