#pragma once

#include "engine/math/Color.h"
#include "engine/tween/ValueTween.h"

#include <functional>

namespace engine {

/// The alpha of a colour reached through a getter and a setter, tweened as a float to `toAlpha`;
/// red, green and blue are read anew at every update and left as they are. The colour's functions
/// live in the node once, so the float's getter and setter only point back at it rather than each
/// holding copies of them on the heap.
class FadeTween : public ValueTween<float> {
public:
    FadeTween(std::function<Color()> getter, std::function<void(Color)> setter, float toAlpha, double duration)
        : ValueTween<float>([this] { return _getColor().a; },
                            [this](float alpha) { _setColor(_getColor().WithAlpha(alpha)); }, toAlpha, duration),
          _getColor(std::move(getter)), _setColor(std::move(setter)) {}

private:
    std::function<Color()> _getColor;
    std::function<void(Color)> _setColor;
};

} // namespace engine
