#pragma once

#include <cstdint>

namespace engine {

/// Which Renderer2D call a DrawCommand stands for.
enum class DrawOp : std::uint8_t {
    Clear,
    FillRect,
    FillRoundedRect,
    OutlineRoundedRect,
    FillCircle,
    DrawRing,
    DrawLineStrip,
    DrawTexturedLineStrip,
    DrawTexture,
    DrawTextureFilled,
    DrawText,
    PushClip,
    PopClip,
};

} // namespace engine
