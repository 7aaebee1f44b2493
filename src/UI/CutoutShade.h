#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Graphic.h"

namespace engine {
class MaterialProperties;
class RectTransform;
} // namespace engine

/// The spotlight's shade: it darkens the whole screen, in its colour, except a circle centred on
/// the hole's rectangle (the FocusCutout's). The circle's radius follows the float "_Radius" of the
/// MaterialProperties on its own object: the screen's diagonal times "_Radius" to the power 0.8,
/// so 1 (the open spotlight) clears the whole screen from any centre and nothing is drawn, 0.025
/// rings a board cell (about 77 pixels on 720 × 1280) and 0.04 a menu button (about 112), and
/// the hole's size changes visibly over the whole of a focus.
///
/// Its own rectangle is what catches taps: stretch it over the screen. With taps blocked it stops
/// every tap that its rectangle receives while the spotlight is not open (a tap in the hole goes
/// to the hole's button, which lies in front); otherwise taps pass through it.
class CutoutShade : public engine::Graphic {
public:
    static constexpr const char* RadiusProperty = "_Radius";
    static constexpr float RadiusCurve = 0.8f;
    /// The night background at three quarters.
    static constexpr engine::Color DefaultShade{0x14 / 255.0f, 0x18 / 255.0f, 0x33 / 255.0f, 0.75f};

    CutoutShade() { SetColor(DefaultShade); }

    /// Scene data: the rectangle whose pivot is the hole's centre; without one the shade covers
    /// the screen whole while the spotlight is not open.
    void SetHole(engine::RectTransform* hole);
    /// Scene data: whether the shade stops taps outside the hole (default false).
    void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }

    /// "_Radius"; 1 when its object has no material or the material no radius.
    float Radius() const;
    /// The hole's radius in pixels on a screen of `screenSize`.
    static float HoleRadiusPixels(float radius, engine::Vector2 screenSize);
    /// Whether the spotlight is open (radius 1 or more): the shade then draws and blocks nothing.
    bool IsOpen() const { return Radius() >= 1; }

    void Paint(const engine::GraphicPaint& paint) override;

protected:
    /// Takes up the tap blocking at once, before the first frame.
    void OnCreate() override;
    /// Follows the radius the frame's tweens set, so taps are blocked exactly while it shades.
    void LateUpdate() override;

private:
    engine::Weak<engine::RectTransform> _hole;
    bool _blocksTaps = false;
};
