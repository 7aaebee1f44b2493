/*
 * Derives the usable rectangle from the platform's own screen size and insets, counting negative
 * insets as 0.
 */
#include "engine/platform/IPlatform.h"

#include <algorithm>

namespace engine {

Rect IPlatform::SafeArea() const {
    PixelSize screen = ScreenSize();
    SafeAreaInsets insets = SafeInsets();
    float left = static_cast<float>(std::clamp(insets.left, 0, screen.width));
    float top = static_cast<float>(std::clamp(insets.top, 0, screen.height));
    // A 720 wide screen with insets 40 and 30 gives 720 - 30 - 40 = 650.
    float width = std::max(0.0f, static_cast<float>(screen.width - std::max(insets.right, 0)) - left);
    float height = std::max(0.0f, static_cast<float>(screen.height - std::max(insets.bottom, 0)) - top);
    return {left, top, width, height};
}

} // namespace engine
