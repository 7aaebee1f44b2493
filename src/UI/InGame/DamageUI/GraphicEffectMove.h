#pragma once

#include "UI/InGame/DamageUI/GraphicEffect.h"

#include "engine/math/Vector2.h"
#include "engine/tween/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace UI {

/// Moves the target from a spawn point near where it stands to an end point beside it, each axis
/// following its own curve of the way covered.
class GraphicEffectMove : public GraphicEffect {
public:
    /// start = the target's position + SpawnOffset; end = start + PositionOffset, or with
    /// DoRandomMove a point drawn in the box of ± PositionOffset around start. A number v runs from
    /// 0 to 1 over `duration` (default ease) and places the target at start + (end - start) scaled
    /// per axis by X_animation(v) and Y_animation(v), each clamped to [0, 1].
    engine::Tween ExecuteEffect(engine::Transform& target) override;
    void KillEffect() override;

    bool DoRandomMove = true;
    float duration = 0.5f;
    engine::Vector2 PositionOffset;
    engine::Vector2 SpawnOffset;
    engine::AnimationCurve X_animation;
    engine::AnimationCurve Y_animation;

private:
    /// The curves as a run found them; its tween reads them to its end, whatever is edited later.
    struct Curves {
        engine::AnimationCurve X;
        engine::AnimationCurve Y;
    };

    /// The curves as they are now, shared with the earlier runs while nobody edited them.
    std::shared_ptr<const Curves> CurrentCurves();

    std::shared_ptr<const Curves> _curves;
    engine::Tween _currentTween;
};

/// Reads the fields by their names; offsets are {"x", "y"}; missing members keep their defaults.
void from_json(const nlohmann::json& json, GraphicEffectMove& effect);

} // namespace UI
