#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic camera at its object's position: OrthographicSize is half the visible height in
/// world units, the width follows the screen's aspect. Screen points are pixels from the top-left
/// corner with y pointing down; world y points up.
class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0 ? size : 0.001f; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    /// The camera the frame is drawn through: the first active, enabled camera of the active
    /// scene, else of the other scenes in load order, else of kept objects. Null when none.
    static Camera* Main(Engine& engine);

    /// Pixels per world unit on `screen`.
    float PixelsPerUnit(const Screen& screen) const;
    Vector2 WorldToScreenPoint(Vector2 world, const Screen& screen) const;
    Vector2 ScreenToWorldPoint(Vector2 screenPoint, const Screen& screen) const;
    /// The world rectangle the camera shows, as (left, bottom, width, height) in world units.
    Rect VisibleWorldRect(const Screen& screen) const;

    /// The same conversions on the engine's current screen.
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;

private:
    float _orthographicSize = 5;
    Color _background = Color::FromHex(0x141833);
};

} // namespace engine
