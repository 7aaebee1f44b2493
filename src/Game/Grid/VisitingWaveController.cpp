/*
 * Draws one night on first request and keeps its index, so that layout, wave preparation and the
 * win or loss event refer to the same night.
 */
#include "Game/Grid/VisitingWaveController.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"

const NightData* VisitingWaveController::GetCurrentNight() {
    const NightCollection* collection = GetNightCollection();
    const NightCollection::Capitol* capitol = collection ? collection->GetCapitol(0) : nullptr;
    if (!capitol || capitol->Nights.empty()) {
        ReportMissingNight(0, _nightIndex);
        return nullptr;
    }
    // A separate flag is needed because 0 is also a valid draw. With 4 nights the draw gives 0 to
    // 3; without the flag, Setup and PrepareScene could lay out one night and send another's
    // waves.
    if (!_nightDrawn) {
        _nightIndex = EngineRef().GetRandom().Range(0, static_cast<int>(capitol->Nights.size()));
        _nightDrawn = true;
    }
    const NightData* night = collection->GetNight(0, _nightIndex);
    if (!night) ReportMissingNight(0, _nightIndex);
    return night;
}

const WaveData* VisitingWaveController::GetCurrentWave(const NightData& night) {
    return night.Waves().empty() ? nullptr : night.Waves().front();
}

void VisitingWaveController::HandlePortalEnemiesCleared(EnemyPortal&) {
    OnGameFinished.Invoke(true, 0, 0, _nightIndex);
    if (GameStateMachine* game = GetGameStateMachine()) game->TryAct(GameAction::GameWon);
}

void VisitingWaveController::GameLost() { OnGameFinished.Invoke(false, 0, 0, _nightIndex); }
