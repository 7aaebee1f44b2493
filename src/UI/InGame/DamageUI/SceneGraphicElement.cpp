/*
 * Plays a list of shared effects on one element and raises OnEnd when they are done. Play places
 * the element and starts the effects; each started tween reports back to OnEffectCompleted, which
 * compares two counters. The stop methods reset these counters and raise OnEnd themselves.
 */
#include "UI/InGame/DamageUI/SceneGraphicElement.h"

#include "UI/InGame/DamageUI/GraphicEffect.h"

#include "engine/scene/GameObject.h"

namespace UI {

void SceneGraphicElement::Init(int id, std::vector<GraphicEffect*> effects) {
    _id = id;
    GetGameObject().GetTransform().SetPosition(ParkedPosition);
    _effects = std::move(effects);
}

void SceneGraphicElement::Play(engine::Vector2 position) {
    GetGameObject().GetTransform().SetPosition(position);
    DoEffects();
}

void SceneGraphicElement::DoEffects() {
    // The callbacks hold the element weakly, because a tween may complete after the element is
    // gone.
    engine::Weak<SceneGraphicElement> self = GetWeakAs<SceneGraphicElement>();
    _playing.clear();
    for (GraphicEffect* effect : _effects) {
        if (!effect) continue;
        engine::Tween tween = effect->ExecuteEffect(GetGameObject().GetTransform());
        // An effect that could not start (it logged why) would never complete.
        if (!tween.IsActive()) continue;
        ++effectsStarted;
        _playing.push_back(tween);
        tween.OnComplete([self] {
            if (SceneGraphicElement* element = self.Get()) element->OnEffectCompleted();
        });
    }
    // With nothing running the element would stay in use for good.
    if (effectsStarted == 0) Stop();
}

void SceneGraphicElement::OnEffectCompleted() {
    ++effectsFinished;
    // With two effects started, the first completion gives 1 of 2 and returns; the second ends the
    // element.
    if (effectsFinished != effectsStarted) return;
    // Reset before OnEnd, so a listener that replays the element starts from clean counters.
    effectsStarted = 0;
    effectsFinished = 0;
    OnEnd.Invoke(*this);
}

void SceneGraphicElement::Stop() {
    effectsStarted = 0;
    effectsFinished = 0;
    OnEnd.Invoke(*this);
}

void SceneGraphicElement::StopForReplay() {
    for (engine::Tween& tween : _playing) tween.Kill();
    _playing.clear();
    Stop();
}

void SceneGraphicElement::ForceStop() {
    for (GraphicEffect* effect : _effects)
        if (effect) effect->KillEffect();
    Stop();
}

} // namespace UI
