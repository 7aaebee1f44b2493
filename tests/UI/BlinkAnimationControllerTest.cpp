/*
 * Checks which clip a play number selects at the edges of each range: blink1 up to 6, blink2 for 7
 * to 10, blink3 for 11 to 15, blink4 from 16.
 */
#include "UI/BlinkAnimationController.h"

#include <gtest/gtest.h>

namespace {

TEST(BlinkAnimationControllerTest, LongerBlinksTakeOverAsThePlaysAddUp) {
    struct Case {
        int Play;
        const char* Clip;
    };
    for (const Case& c : {Case{1, "blink1"}, Case{6, "blink1"}, Case{7, "blink2"}, Case{10, "blink2"},
                          Case{11, "blink3"}, Case{15, "blink3"}, Case{16, "blink4"}, Case{100, "blink4"}}) {
        EXPECT_EQ(BlinkAnimationController::AnimationForPlay(c.Play), c.Clip) << c.Play;
    }
}

} // namespace
