#pragma once

#include "engine/math/PixelSize.h"
#include "engine/math/Rect.h"
#include "engine/math/SafeAreaInsets.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {

class Renderer2D;

/// What the engine needs from the machine it runs on: input, focus, quit requests, the screen and a
/// renderer that draws one frame of ScreenSize pixels. A window (SdlPlatform) and a windowless test
/// and CI double (HeadlessPlatform) both draw through the same Renderer2D.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    /// Takes everything that happened since the previous call; once per frame.
    virtual PlatformEvents PollEvents() = 0;
    /// The frame's size in pixels; touch positions, drawing and screenshots all use it.
    virtual PixelSize ScreenSize() const = 0;
    /// The insets of the screen edges that the game keeps its controls out of.
    virtual SafeAreaInsets SafeInsets() const = 0;
    /// The screen minus its insets, never of negative size.
    Rect SafeArea() const;
    /// Whether the application has the user's focus now.
    virtual bool HasFocus() const = 0;
    /// True when nothing is shown to anyone (tests, CI, --headless).
    virtual bool IsHeadless() const = 0;
    /// The renderer of the frame; lives as long as the platform.
    virtual Renderer2D& Renderer() = 0;
    /// Shows the frame drawn since the last Present (does nothing when headless). The frame's pixels
    /// stay readable afterwards, so a screenshot can be taken after the last frame.
    virtual void Present() = 0;
};

} // namespace engine
