/*
 * Moves a floating graphic along a path fixed when the effect starts. ExecuteEffect works out the
 * start and end points, takes a shared snapshot of both curves and hands them to a tween that sets
 * the position at each step. The tween's callback reads nothing from the effect itself, so later
 * runs and edits leave it alone. Only the latest tween is remembered for KillEffect.
 */
#include "UI/InGame/DamageUI/GraphicEffectMove.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenScheduler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace UI {

namespace {

// A curve that overshoots is cut off: a value of 1.2 places the target at the end point, not
// beyond it.
float Covered(float fraction) { return std::clamp(fraction, 0.0f, 1.0f); }

// Each coordinate falls back on its own: an object with only "x" keeps the fallback's y.
engine::Vector2 ReadVector(const nlohmann::json& json, const char* name, engine::Vector2 fallback) {
    auto it = json.find(name);
    if (it == json.end()) return fallback;
    return {it->value("x", fallback.x), it->value("y", fallback.y)};
}

/// Bit for bit, so a curve differing only in the sign of a zero or in a NaN still counts as edited.
bool SameKeys(const engine::AnimationCurve& a, const engine::AnimationCurve& b) {
    const auto same = [](float x, float y) {
        return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
    };
    // With both end iterators given, std::equal also reports curves with different numbers of keys
    // as unequal.
    return std::equal(a.Keys().begin(), a.Keys().end(), b.Keys().begin(), b.Keys().end(),
                      [&](const engine::Keyframe& p, const engine::Keyframe& q) {
                          return same(p.Time, q.Time) && same(p.Value, q.Value) && same(p.InTangent, q.InTangent) &&
                                 same(p.OutTangent, q.OutTangent);
                      });
}

} // namespace

std::shared_ptr<const GraphicEffectMove::Curves> GraphicEffectMove::CurrentCurves() {
    // A hit plays this every time: copying both curves for each would cost four allocations.
    if (!_curves || !SameKeys(_curves->X, X_animation) || !SameKeys(_curves->Y, Y_animation))
        _curves = std::make_shared<const Curves>(Curves{X_animation, Y_animation});
    return _curves;
}

engine::Tween GraphicEffectMove::ExecuteEffect(engine::Transform& target) {
    engine::GameObject& object = target.GetGameObject();
    engine::Engine* engine = object.GetEngine();
    // The empty handle tells the element that this effect did not start, so it is not waited for.
    if (!engine) return {};
    const engine::Vector2 start = target.Position() + SpawnOffset;
    engine::Vector2 step = PositionOffset;
    // The two axes are drawn independently. With a PositionOffset of (2, 1), x falls between -2
    // and 2 and y between -1 and 1.
    if (DoRandomMove) {
        step.x = engine->GetRandom().Range(-PositionOffset.x, PositionOffset.x);
        step.y = engine->GetRandom().Range(-PositionOffset.y, PositionOffset.y);
    }
    const engine::Vector2 end = start + step;
    // Each step sets an absolute position, so no error adds up. With start.x 1 and end.x 3, a
    // curve value of 0.5 gives x = 1 + 2 * 0.5 = 2. The object is held weakly in case it goes
    // before the tween does.
    _currentTween = engine->Tweens()
                        .Number(0, 1, duration,
                                [moved = object.GetWeak(), start, end, curves = CurrentCurves()](float v) {
                                    if (engine::GameObject* target = moved.Get())
                                        target->GetTransform().SetPosition(
                                            {start.x + (end.x - start.x) * Covered(curves->X.Evaluate(v)),
                                             start.y + (end.y - start.y) * Covered(curves->Y.Evaluate(v))});
                                })
                        .SetLink(object);
    return _currentTween;
}

void GraphicEffectMove::KillEffect() { _currentTween.Kill(); }

void from_json(const nlohmann::json& json, GraphicEffectMove& effect) {
    effect.DoRandomMove = json.value("DoRandomMove", effect.DoRandomMove);
    effect.duration = json.value("duration", effect.duration);
    effect.PositionOffset = ReadVector(json, "PositionOffset", effect.PositionOffset);
    effect.SpawnOffset = ReadVector(json, "SpawnOffset", effect.SpawnOffset);
    if (auto curve = json.find("X_animation"); curve != json.end()) from_json(*curve, effect.X_animation);
    if (auto curve = json.find("Y_animation"); curve != json.end()) from_json(*curve, effect.Y_animation);
}

} // namespace UI
