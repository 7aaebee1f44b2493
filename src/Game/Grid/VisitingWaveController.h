#pragma once

#include "Game/Grid/WaveController.h"

/// A visit's referee: one night of chapter 0 drawn at random for the whole match, always its first
/// wave, and the first cleared portal wins. It pays nothing (the visit's end page does) and leaves
/// the saved progress alone.
class VisitingWaveController : public WaveController {
public:
    /// The night drawn at the first request (engine random, [0, chapter 0's night count)); the same
    /// one afterwards. Null when chapter 0 has no nights.
    const NightData* GetCurrentNight() override;
    /// The night's first wave, or null when it has none.
    const WaveData* GetCurrentWave(const NightData& night) override;
    /// Reports the visit won and acts GameWon; a later report is reported again and refused.
    void HandlePortalEnemiesCleared(EnemyPortal& portal) override;
    /// Raises OnGameFinished with win false, 0, 0 and the visited night.
    void GameLost() override;

    /// The visited night's index; meaningful once a night was drawn.
    int VisitedNightIndex() const { return _nightIndex; }

protected:
    bool ClearsWaveWithoutSpawns() const override { return false; }

private:
    int _nightIndex = 0;
    bool _nightDrawn = false;
};
