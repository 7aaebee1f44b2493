/*
 * Feeds frame times into the statistics and checks when a summary appears and what it says.
 */
#include "engine/platform/FrameStatistics.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

TEST(FrameStatistics, SumsUpEachSecondOfFramesOnce) {
    FrameStatistics statistics;
    // These frames add up to 49 * 20 = 980 ms, so the fiftieth completes the second. The average
    // work is (49 * 5 + 15) / 50 = 5.2 ms.
    for (int i = 0; i < 49; ++i) EXPECT_FALSE(statistics.Add(i == 10 ? 15ms : 5ms, 20ms).has_value()) << i;
    auto summary = statistics.Add(5ms, 20ms);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(*summary,
              "Window: 50 frames in 1.00 s (50.0 a second); a frame's work 5.20 ms on average, 15.00 ms at most");
    EXPECT_FALSE(statistics.Add(1ms, 20ms).has_value()) << "a new second starts empty";
    // 20 + 990 = 1010 ms closes this window, with (1 + 3) / 2 = 2 ms of work on average.
    auto next = statistics.Add(3ms, 990ms);
    ASSERT_TRUE(next.has_value());
    EXPECT_NE(next->find("2 frames in 1.01 s"), std::string::npos) << *next;
    EXPECT_NE(next->find("2.00 ms on average, 3.00 ms at most"), std::string::npos) << *next;
}
