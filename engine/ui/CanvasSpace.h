#pragma once

#include "engine/math/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScreenQuad.h"

#include <optional>

namespace engine {

class Camera;
class Canvas;
class RectTransform;

/// The mapping between one canvas's units (its centre at (0, 0), y up) and screen pixels (y down)
/// for one screen and camera, worked out once for a draw or a ray cast. Made by Canvas::Space.
class CanvasSpace {
public:
    /// `camera` is needed only for a world-space canvas; it must outlive this mapping.
    CanvasSpace(const Canvas& canvas, const Screen& screen, const Camera* camera);

    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    /// nullopt when the canvas's transform has a zero scale.
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint) const;
    /// Where `rect` lands on the screen.
    ScreenQuad QuadOf(const RectTransform& rect) const;
    /// Whether a screen pixel falls inside `rect` (edges included).
    bool Contains(const RectTransform& rect, Vector2 screenPoint) const;
    const Screen& ScreenInfo() const { return _screen; }

private:
    const Canvas& _canvas;
    Screen _screen;
    const Camera* _camera;
    bool _overlay;
    float _scale;
};

} // namespace engine
