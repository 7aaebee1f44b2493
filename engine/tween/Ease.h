#pragma once

namespace engine {

/// The easing curves a tween can follow; each maps linear progress 0..1 to eased progress, starting
/// at 0 and ending at 1 (the back, elastic and bounce families overshoot in between).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween follows unless it is told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Eased progress of `ease` at linear progress `t` (0..1), by tweeny's curves. At t = 1 it is exactly 1.
float EaseProgress(Ease ease, float t);

} // namespace engine
