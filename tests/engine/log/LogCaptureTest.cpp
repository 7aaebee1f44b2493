/*
 * Nests one LogCapture in another to show that each records exactly the lines written while it
 * exists.
 */
#include "engine/log/LogCapture.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LogCapture, RecordsLinesWrittenDuringItsLifeOnly) {
    Log::Info("before");
    std::size_t inner = 0;
    LogCapture outer;
    {
        LogCapture capture;
        // The plain call must keep braces as they are, while ErrorF fills them in.
        Log::Warning("inside {0}");
        Log::ErrorF("value {}", 3);
        inner = capture.Lines().size();
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inside {0}"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "value 3"));
        EXPECT_FALSE(capture.Contains("before"));
    }
    Log::Info("after");
    EXPECT_EQ(inner, 2u);
    // The outer capture also gets the two lines written while the inner one was active, plus
    // "after".
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Count(LogLevel::Info), 1u);
}
