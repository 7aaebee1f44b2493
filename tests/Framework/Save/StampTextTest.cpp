/*
 * Checks that StampText writes a moment as a quoted JSON string with its UTC offset, reads its own
 * output back, and refuses other text.
 */
#include "Framework/Save/StampText.h"

#include "Game/ProgressTestBed.h"

#include <gtest/gtest.h>

using progresstest::LocalMoment;

TEST(StampTextTest, WritesJsonTextWithTheShortestFraction) {
    struct Case {
        long long ticks;
        int offset;
        std::string expected;
    };
    // Ticks are ten-millionths of a second: 1 gives .0000001, 1230000 gives .123 without trailing
    // zeros, and 0 drops the point too. The offset is in minutes, so -330 becomes -05:30.
    const Case cases[] = {
        {1234567, 60, R"("2026-11-01T09:30:15.1234567+01:00")"},
        {1230000, 60, R"("2026-11-01T09:30:15.123+01:00")"},
        {5000000, -330, R"("2026-11-01T09:30:15.5-05:30")"},
        {1, 0, R"("2026-11-01T09:30:15.0000001+00:00")"},
        {0, 0, R"("2026-11-01T09:30:15+00:00")"},
    };
    for (auto& c : cases)
        EXPECT_EQ(StampText::Write(LocalMoment(2026, 11, 1, 9, 30, 15, c.ticks, c.offset)), c.expected) << c.ticks;
}

TEST(StampTextTest, ReadsBackWhatItWrites) {
    for (long long ticks : {0LL, 1LL, 1230000LL, 9999999LL}) {
        auto moment = LocalMoment(2026, 3, 29, 2, 59, 59, ticks, 120);
        EXPECT_EQ(StampText::Read(StampText::Write(moment)), moment) << ticks;
    }
    // Read accepts the trailing zeros that Write leaves out.
    EXPECT_EQ(StampText::Read(R"("2026-11-01T09:30:15.1230000+01:00")"),
              LocalMoment(2026, 11, 1, 9, 30, 15, 1230000, 60));
}

TEST(StampTextTest, RefusesTextThatIsNoStamp) {
    // Among these are a stamp without quotes, eight fraction digits, a point without digits, 30
    // February and a missing offset. Each has to give an empty result and not an exception.
    for (const char* text :
         {"", "2026-11-01T09:30:15+01:00", "42", R"("yesterday")", R"("2026-11-01T09:30:15.12345678+01:00")",
          R"("2026-11-01T09:30:15.+01:00")", R"("2026-02-30T09:30:15+01:00")", R"("2026-11-01T09:30:15")"})
        EXPECT_FALSE(StampText::Read(text).has_value()) << text;
}
