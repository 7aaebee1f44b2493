#pragma once

#include "UI/InGame/DamageUI/GraphicEffect.h"

#include "engine/scene/Weak.h"
#include "engine/tween/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Graphic;
}

namespace UI {

/// Fades the first interface graphic of the target's hierarchy from opaque to clear.
class GraphicEffectFade : public GraphicEffect {
public:
    /// Sets the graphic's alpha to 1 at once, then tweens it to 0 over `_duration`, eased by
    /// `_smoothEffect`. A target without a graphic gets an error in the log and no tween.
    engine::Tween ExecuteEffect(engine::Transform& target) override;
    void KillEffect() override;

    float _duration = 1;
    engine::AnimationCurve _smoothEffect;

private:
    engine::Weak<engine::Graphic> _graphicElement;
    engine::Tween _currentTween;
};

/// Reads "_duration" and "_smoothEffect" ({"keys": [...]}); missing members keep their defaults.
void from_json(const nlohmann::json& json, GraphicEffectFade& effect);

} // namespace UI
