/*
 * Vibrating in headless mode, with default or explicit arguments, must do nothing and log nothing,
 * and no device may be reported.
 */
#include "engine/audio/Haptics.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Haptics, HeadlessHasNoDeviceAndVibratingDoesNothing) {
    LogCapture capture;
    Haptics haptics(true);
    EXPECT_FALSE(haptics.IsAvailable());
    haptics.Vibrate();
    haptics.Vibrate(1.0f, 100.0f);
    EXPECT_TRUE(capture.Lines().empty());
}
