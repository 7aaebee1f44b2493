/*
 * Fades a graphic out and keeps the tween of the latest run so that KillEffect can stop it. The
 * object is shared by several elements, so a new run replaces the tween remembered from the one
 * before.
 */
#include "UI/InGame/DamageUI/GraphicEffectFade.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

#include <nlohmann/json.hpp>

namespace UI {

engine::Tween GraphicEffectFade::ExecuteEffect(engine::Transform& target) {
    auto* graphic = target.GetGameObject().GetComponentInChildren<engine::Graphic>(true);
    if (!graphic) {
        engine::Log::ErrorF("The fade of '{}' has no interface graphic to fade", target.GetGameObject().Name());
        _graphicElement.Reset();
        return {};
    }
    _graphicElement = graphic->GetWeakAs<engine::Graphic>();
    // A reused element still has the alpha its last fade left, 0 after a full one, so it must be
    // made opaque first.
    graphic->SetColor(graphic->GetColor().WithAlpha(1));
    _currentTween = engine::UiTweens::Fade(*graphic, 0, _duration).SetEase(_smoothEffect);
    return _currentTween;
}

void GraphicEffectFade::KillEffect() { _currentTween.Kill(); }

void from_json(const nlohmann::json& json, GraphicEffectFade& effect) {
    effect._duration = json.value("_duration", effect._duration);
    if (auto curve = json.find("_smoothEffect"); curve != json.end()) from_json(*curve, effect._smoothEffect);
}

} // namespace UI
