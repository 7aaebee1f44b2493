/*
 * Checks, without an engine, the static helpers that turn a zero-based wave index and a wave count
 * into the bar's fill and the counter's text.
 */
#include "UI/InGame/UiDisplayWaveProgress.h"
#include "UI/InGame/UiDisplayWaveCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UiDisplayWaveProgress, TheFillIsTheShareOfWavesReachedAndZeroForANightWithoutWaves) {
    struct Case {
        int Index;
        int Count;
        float Fill;
    };
    // Index 2 of 3 gives (2 + 1) / 3 = 1. A count of 0 gives 0 at any index tried, with no
    // division by zero.
    for (const Case& c : std::vector<Case>{{0, 3, 1.0f / 3}, {2, 3, 1}, {0, 1, 1}, {0, 0, 0}, {4, 0, 0}})
        EXPECT_FLOAT_EQ(UiDisplayWaveProgress::TargetFill(c.Index, c.Count), c.Fill) << c.Index << "/" << c.Count;
}

TEST(UiDisplayWaveCount, TheTextCountsWavesFromOne) {
    EXPECT_EQ(UiDisplayWaveCount::WaveText(0, 5), "1/5");
    EXPECT_EQ(UiDisplayWaveCount::WaveText(4, 5), "5/5");
}

} // namespace
