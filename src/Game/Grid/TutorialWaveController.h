#pragma once

#include "Game/Grid/WaveController.h"

/// The first-level tutorial's referee: always chapter 0's night 0, one wave per cleared-portal
/// report (the last wave again once they run out); the second report wins. It pays no wave rewards
/// and leaves the saved progress alone.
class TutorialWaveController : public WaveController {
public:
    /// The number of cleared-portal reports so far.
    int CurrentWaveCount() override { return _waveIndex; }
    /// Chapter 0's night 0, or null when the collection has none.
    const NightData* GetCurrentNight() override;
    /// The night's wave at the report count, or its last wave once the count runs past them.
    const WaveData* GetCurrentWave(const NightData& night) override;
    /// Reports the wave finished, then prepares the next wave or, on the second report, pays the
    /// night reward and wins. A report that arrives after the match has ended prepares nothing.
    void HandlePortalEnemiesCleared(EnemyPortal& portal) override;

protected:
    bool ClearsWaveWithoutSpawns() const override { return false; }

private:
    int _waveIndex = 0;
};
