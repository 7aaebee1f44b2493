#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

TEST(FramePacer, PacesToTheDisplaysRateOrSixtyWhenItDoesNotSay) {
    struct Case {
        int refreshRate;
        double expectedSeconds;
    };
    const Case cases[] = {{60, 1.0 / 60}, {144, 1.0 / 144}, {0, 1.0 / 60}, {-1, 1.0 / 60}};
    for (const Case& c : cases) {
        double seconds = std::chrono::duration<double>(FramePacer(c.refreshRate).Period()).count();
        EXPECT_NEAR(seconds, c.expectedSeconds, 1e-9) << c.refreshRate << " Hz";
    }
}

TEST(FramePacer, AFastFrameWaitsForTheNextRefreshAndALateOneIsNotMadeUpFor) {
    FramePacer pacer(100);
    const Clock::time_point start{};
    struct Step {
        Clock::duration finishedAt, shownAt;
    };
    const Step steps[] = {
        {0ms, 0ms},   // the first frame is shown at once
        {2ms, 10ms},  // a quick frame waits out its period
        {12ms, 20ms}, // counted from the planned moment, not from when the sleep ended
        {45ms, 45ms}, // a slow frame is shown when it is ready...
        {47ms, 55ms}, // ...and the next one is not hurried to catch up
        {55ms, 65ms}, // finishing exactly on time still leaves a whole period before the next
    };
    for (const Step& step : steps) {
        EXPECT_EQ(pacer.NextMoment(start + step.finishedAt) - start, step.shownAt)
            << "frame finished at " << std::chrono::duration<double, std::milli>(step.finishedAt).count() << " ms";
    }
}

} // namespace
