#pragma once

#include "engine/math/PixelSize.h"
#include "engine/math/SafeAreaInsets.h"

#include <string>

namespace engine {

/// How SdlPlatform opens its window.
struct SdlPlatformOptions {
    std::string Title = "Nightgate";
    /// The frame in pixels: the phone's shape (portrait 720 × 1280 unless --window names another).
    /// The window shows it scaled down to fit the desktop, and keeps its shape when resized.
    PixelSize ScreenSize{720, 1280};
    /// The insets the platform reports, in frame pixels (--safe-area).
    SafeAreaInsets SafeInsets;
    /// Asks SDL to present in step with the display's refresh where it can; frames are paced to the
    /// refresh rate either way.
    bool VSync = true;
};

} // namespace engine
