// Stand-ins for the wave controller, which another part of the team is building; only what the
// board's code needs to link. The board's tests never put a wave controller on a board.
#include "Game/Grid/WaveController.h"

void WaveController::Setup() {}
bool WaveController::IsBlockingPath(const Cell&) const { return false; }
int WaveController::CurrentWaveCount() { return 0; }
const NightData* WaveController::GetCurrentNight() { return nullptr; }
const WaveData* WaveController::GetCurrentWave(const NightData&) { return nullptr; }
void WaveController::HandlePortalEnemiesCleared(EnemyPortal&) {}
void WaveController::GameLost() {}
void WaveController::OnStart() {}
