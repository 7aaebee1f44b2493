/*
 * Computes the swing targets once at construction, reads the start value in Startup, and turns
 * progress into an offset by easing between neighbouring targets.
 */
#include "engine/tween/PunchTween.h"

#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, Vector2 punch, double duration, int vibrato, float elasticity)
    : TweenNode(duration), _getter(std::move(getter)), _setter(std::move(setter)) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. The minimum of two also keeps the divisor
    // in the loop above 0.
    const int swings = std::max(2, static_cast<int>(std::floor(std::max(0, vibrato) * Duration())));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // Five swings give strengths 1, 0.75, 0.5 and 0.25; the second and fourth are reversed and
        // scaled by elasticity.
        const float strength = 1.0f - static_cast<float>(i) / static_cast<float>(swings - 1);
        const bool backward = i % 2 == 1;
        _swings.push_back(punch * (backward ? -strength * elasticity : strength));
    }
    _swings.push_back({});
    // The swing is the shape of the punch; the tween's own ease stays linear unless set.
    SetEase(Ease::Linear);
}

void PunchTween::Startup() {
    Guarded("the getter of a tween", [&] { _start = _getter(); });
}

Vector2 PunchTween::OffsetAt(float progress) const {
    const auto count = static_cast<float>(_swings.size());
    const float position = std::clamp(progress, 0.0f, 1.0f) * count;
    // At progress 1 the position equals the count, so the index is held at the last swing and
    // `within` becomes 1.
    const auto index = std::min(_swings.size() - 1, static_cast<std::size_t>(position));
    const Vector2 from = index == 0 ? Vector2{} : _swings[index - 1];
    const float within = position - static_cast<float>(index);
    return Vector2::Lerp(from, _swings[index], EaseProgress(Ease::InOutSine, within));
}

void PunchTween::ApplyProgress(float eased, bool atEnd) {
    const Vector2 value = atEnd ? _start : _start + OffsetAt(eased);
    Guarded("the setter of a tween", [&] { _setter(value); });
}

} // namespace engine
