/*
 * Converts points between canvas units and screen pixels, and builds on that the screen quad of a
 * rectangle and the test of a pixel against it. An overlay, or a canvas without a camera, needs
 * just the screen's centre and one scale; otherwise points pass through the canvas object's
 * transform and the camera. QuadOf maps corners forward, while Contains maps the pixel back, so
 * the hit test runs in the rectangle's own unrotated space.
 */
#include "engine/ui/CanvasSpace.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

CanvasSpace::CanvasSpace(const Canvas& canvas, const Screen& screen, const Camera* camera)
    : _canvas(canvas), _screen(screen), _camera(camera),
      _overlay(canvas.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay), _scale(canvas.ScaleFactor(screen)) {}

Vector2 CanvasSpace::CanvasToScreen(Vector2 canvasPoint) const {
    if (_overlay || !_camera) {
        // On a 1440 × 2560 screen with scale 2, canvas point (100, 50) lands on pixel (920, 1180):
        // y is subtracted because pixels count downward.
        return {_screen.Size.width / 2.0f + canvasPoint.x * _scale,
                _screen.Size.height / 2.0f - canvasPoint.y * _scale};
    }
    Vector2 world = _canvas.GetGameObject().GetTransform().TransformPoint(canvasPoint);
    return _camera->WorldToScreenPoint(world, _screen);
}

std::optional<Vector2> CanvasSpace::ScreenToCanvas(Vector2 screenPoint) const {
    if (_overlay || !_camera) {
        return Vector2{(screenPoint.x - _screen.Size.width / 2.0f) / _scale,
                       (_screen.Size.height / 2.0f - screenPoint.y) / _scale};
    }
    const Transform& transform = _canvas.GetGameObject().GetTransform();
    Vector2 scale = transform.LossyScale();
    // A canvas flattened on an axis puts many canvas points on one pixel, so there is no inverse
    // to return.
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    return transform.InverseTransformPoint(_camera->ScreenToWorldPoint(screenPoint, _screen));
}

ScreenQuad CanvasSpace::QuadOf(const RectTransform& rect) const {
    CanvasRect r = rect.Rect();
    const RectTransform::CanvasMapping mapping = rect.LocalToCanvas();
    auto toScreen = [&](Vector2 local) { return CanvasToScreen(mapping.Map(local)); };
    Vector2 bottomLeft = toScreen(r.Min()), bottomRight = toScreen({r.XMax(), r.YMin});
    Vector2 topLeft = toScreen({r.XMin, r.YMax()}), topRight = toScreen(r.Max());
    Vector2 pivot = toScreen({0, 0});

    // Axes in screen pixels with y turned up, so angles and handedness read as on a y-up canvas.
    Vector2 xAxis{bottomRight.x - bottomLeft.x, bottomLeft.y - bottomRight.y};
    Vector2 yAxis{topLeft.x - bottomLeft.x, bottomLeft.y - topLeft.y};
    float width = xAxis.Length(), height = yAxis.Length();

    ScreenQuad quad;
    // The cross product turns negative when one axis is flipped: x axis (10, 0) with y axis (0,
    // -5) gives -50.
    quad.Mirrored = xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0;
    quad.RotationDegrees = width > 0 ? std::atan2(xAxis.y, xAxis.x) * 180.0f / std::numbers::pi_v<float> : 0;
    // A mirrored rectangle hangs the other way from its pivot once flipped.
    Vector2 ownPivot = rect.IsCanvasRoot() ? Vector2{0.5f, 0.5f} : rect.Pivot();
    // The pivot becomes a fraction measured from the top: a y of 0.25 turns into 0.75, but stays
    // 0.25 when mirrored.
    quad.Pivot = {ownPivot.x, quad.Mirrored ? ownPivot.y : 1 - ownPivot.y};
    // Box is the rectangle before rotation, placed so that its pivot falls on the mapped pivot;
    // Bounds below encloses the corners as turned.
    quad.Box = {pivot.x - quad.Pivot.x * width, pivot.y - quad.Pivot.y * height, width, height};
    quad.PixelsPerUnit = (toScreen({0, 1}) - pivot).Length();

    float left = std::min({bottomLeft.x, bottomRight.x, topLeft.x, topRight.x});
    float right = std::max({bottomLeft.x, bottomRight.x, topLeft.x, topRight.x});
    float top = std::min({bottomLeft.y, bottomRight.y, topLeft.y, topRight.y});
    float bottom = std::max({bottomLeft.y, bottomRight.y, topLeft.y, topRight.y});
    quad.Bounds = {left, top, right - left, bottom - top};
    return quad;
}

bool CanvasSpace::Contains(const RectTransform& rect, Vector2 screenPoint) const {
    auto canvasPoint = ScreenToCanvas(screenPoint);
    if (!canvasPoint) return false;
    auto local = rect.CanvasToLocalPoint(*canvasPoint);
    return local && rect.Rect().Contains(*local);
}

} // namespace engine
