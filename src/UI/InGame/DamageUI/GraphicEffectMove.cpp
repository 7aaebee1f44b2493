#include "UI/InGame/DamageUI/GraphicEffectMove.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenScheduler.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace UI {

namespace {

float Covered(float fraction) { return std::clamp(fraction, 0.0f, 1.0f); }

engine::Vector2 ReadVector(const nlohmann::json& json, const char* name, engine::Vector2 fallback) {
    auto it = json.find(name);
    if (it == json.end()) return fallback;
    return {it->value("x", fallback.x), it->value("y", fallback.y)};
}

} // namespace

engine::Tween GraphicEffectMove::ExecuteEffect(engine::Transform& target) {
    engine::GameObject& object = target.GetGameObject();
    engine::Engine* engine = object.GetEngine();
    if (!engine) return {};
    const engine::Vector2 start = target.Position() + SpawnOffset;
    engine::Vector2 step = PositionOffset;
    if (DoRandomMove) {
        step.x = engine->GetRandom().Range(-PositionOffset.x, PositionOffset.x);
        step.y = engine->GetRandom().Range(-PositionOffset.y, PositionOffset.y);
    }
    const engine::Vector2 end = start + step;
    engine::Weak<engine::GameObject> moved = object.GetWeak();
    const engine::AnimationCurve x = X_animation, y = Y_animation;
    _currentTween =
        engine->Tweens()
            .Number(0, 1, duration,
                    [moved, start, end, x, y](float v) {
                        if (engine::GameObject* target = moved.Get())
                            target->GetTransform().SetPosition({start.x + (end.x - start.x) * Covered(x.Evaluate(v)),
                                                                start.y + (end.y - start.y) * Covered(y.Evaluate(v))});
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
