#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <functional>

namespace engine {

/// A tween of one value (float, Vector2 or Color) from a start to an end through a setter. The
/// start is read through the getter when the delay is over, unless From gave it (or the tween was
/// made with an explicit start). The last update sets exactly the end value (with a curve ease,
/// when the curve ends at 1; otherwise the value the curve's end gives).
template <class T> class ValueTween : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// Reads its start through `getter` when it starts.
    ValueTween(Getter getter, Setter setter, T to, double duration)
        : TweenNode(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}
    /// Starts at `from`.
    ValueTween(T from, T to, double duration, Setter setter)
        : TweenNode(duration), _setter(std::move(setter)), _from(from), _to(to), _hasFrom(true) {}

    /// Starts at `from` instead of the current value and sets it at once.
    void SetFrom(T from) {
        _from = from;
        _hasFrom = true;
        Guarded("the setter of a tween", [&] { _setter(_from); });
    }
    T From() const { return _from; }
    T To() const { return _to; }

protected:
    void Startup() override {
        if (!_hasFrom && _getter) Guarded("the getter of a tween", [&] { _from = _getter(); });
    }
    void ApplyProgress(float eased, bool atEnd) override {
        // At the end of a curve that ends at 1 the value is the end value itself, not a sum that
        // rounds next to it.
        const T value = atEnd && eased == 1.0f ? _to : Interpolate(_from, _to, eased);
        Guarded("the setter of a tween", [&] { _setter(value); });
    }
    double Distance() const override { return Between(_from, _to); }

private:
    static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
    static Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Color Interpolate(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    static double Between(float a, float b) { return std::fabs(b - a); }
    static double Between(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
    static double Between(Color a, Color b) {
        const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
        return std::sqrt(dr * dr + dg * dg + db * db + da * da);
    }

    Getter _getter;
    Setter _setter;
    T _from{};
    T _to{};
    bool _hasFrom = false;
};

} // namespace engine
