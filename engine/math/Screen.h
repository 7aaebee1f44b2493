#pragma once

#include "engine/math/PixelSize.h"
#include "engine/math/Rect.h"
#include "engine/math/SafeAreaInsets.h"

namespace engine {

/// The screen the game draws on: its size in pixels and the insets it keeps controls out of.
/// The program copies them from the platform every frame; tests set them to try phone shapes.
struct Screen {
    PixelSize Size{720, 1280};
    SafeAreaInsets SafeArea;

    /// The screen minus its insets, in pixels from the top-left corner.
    Rect SafeRect() const {
        float w = static_cast<float>(Size.width - SafeArea.left - SafeArea.right);
        float h = static_cast<float>(Size.height - SafeArea.top - SafeArea.bottom);
        return {static_cast<float>(SafeArea.left), static_cast<float>(SafeArea.top), w < 0 ? 0 : w, h < 0 ? 0 : h};
    }
};

} // namespace engine
