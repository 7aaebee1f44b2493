#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Renderer2D;

/// Darkens the whole screen except a clear circle around its object's world position: the
/// tutorial's spotlight. It reads a MaterialProperties on the same object: "_Radius" in world units
/// (0 when missing: no hole) and "_Color" for the shade (70 % black when missing). It is a screen
/// overlay, so it covers the world and the canvases sorted below it.
class SpotlightShade : public Renderer {
public:
    void Draw(RenderContext& context) override;
    /// Fills a `screenSize` screen with `shade` except a clear circle of `radius` pixels around
    /// `centre` (pixels, y down), covering every shaded pixel once. Also used by the UI's spotlight.
    static void DrawShadeWithHole(Renderer2D& painter, Vector2 screenSize, Vector2 centre, float radius, Color shade);
    bool IsScreenOverlay() const override { return true; }

    static constexpr const char* RadiusProperty = "_Radius";
    static constexpr const char* ColorProperty = "_Color";
    static constexpr Color DefaultShade{0, 0, 0, 0.7f};
};

} // namespace engine
