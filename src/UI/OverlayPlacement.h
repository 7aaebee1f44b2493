#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace engine {
class Camera;
class Canvas;
class Component;
} // namespace engine

/// Where a world point lies on a canvas, for the tutorial's overlay widgets that are placed over
/// board objects: the point seen through a camera, as a point of the canvas (its centre at (0, 0)).
/// A widget whose parent's frame coincides with that canvas's sets it as its local position.
struct OverlayPlacement {
    /// Null `camera`: the scene's main camera. Nullopt, with an error naming `widget`, when there
    /// is no canvas or camera, or the canvas cannot take the point.
    static std::optional<engine::Vector2> WorldToCanvasPoint(const engine::Component& widget,
                                                             const engine::Canvas* canvas, engine::Camera* camera,
                                                             engine::Vector2 worldPoint);
    /// The first canvas on `widget`'s parent or above it; null when there is none.
    static engine::Canvas* ParentCanvas(const engine::Component& widget);
};
