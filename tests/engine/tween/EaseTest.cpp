/*
 * Checks the end points of the eases from Linear to InOutBounce, then the default ease and a few
 * known mid values, such as 1 - 0.5 * 0.5 = 0.75 for OutQuad.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // The start may be off by 0.001, but the end must be exactly 1.
        EXPECT_NEAR(EaseProgress(ease, 0), 0.0f, 1e-3f) << i;
        EXPECT_EQ(EaseProgress(ease, 1), 1.0f) << i;
    }
}

TEST(EaseTest, TheDefaultIsOutQuad) {
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(EaseProgress(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseProgress(Ease::Linear, 0.3f), 0.3f);
    EXPECT_NEAR(EaseProgress(Ease::OutSine, 0.5f), 0.70710678f, 1e-6f);
}

} // namespace
