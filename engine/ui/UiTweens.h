#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class UIImage;

/// Tweens of widget values, made on the component's engine (Engine::Tweens()). Each is linked to
/// the component (it ends, with no callback, when the component is destroyed) and has it as its
/// target (TweenScheduler::KillTarget(&component) stops it). Options chain as on any tween:
/// `UiTweens::Fade(group, 1, 0.5).SetUnscaled();`. A component not in a scene gets an empty
/// handle and an error in the log.
class UiTweens {
public:
    /// The anchored position (or one axis of it) to `to`.
    static Tween AnchorMove(RectTransform& rect, Vector2 to, double duration);
    static Tween AnchorMoveX(RectTransform& rect, float to, double duration);
    static Tween AnchorMoveY(RectTransform& rect, float to, double duration);
    /// The rectangle's size (RectTransform::SetSize) to `to`.
    static Tween Size(RectTransform& rect, Vector2 to, double duration);
    /// The fill amount to `to` (0..1).
    static Tween FillAmount(UIImage& image, float to, double duration);
    /// The group's alpha to `to`.
    static Tween Fade(CanvasGroup& group, float to, double duration);
    /// The alpha of an image's or text's colour to `to`, its other channels left as they are.
    static Tween Fade(Graphic& graphic, float to, double duration);
    /// The whole colour to `to`.
    static Tween ColorTo(Graphic& graphic, Color to, double duration);
};

} // namespace engine
