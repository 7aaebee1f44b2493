#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace UI {

class GraphicEffect;

/// A pooled floating graphic (a damage number): it plays its effects where it is put and reports
/// its end when all of them have completed. It carries a text on its own object and an interface
/// graphic in its hierarchy for the fade (the text itself will do).
class SceneGraphicElement : public engine::Component {
public:
    /// Where a fresh element waits, out of sight, until it is first played.
    static constexpr engine::Vector2 ParkedPosition{0, 1000};

    /// Raised when every effect started since the last end has completed, and on Stop / ForceStop.
    engine::Event<SceneGraphicElement&> OnEnd;

    /// Takes its type and effects and parks the element out of sight.
    virtual void Init(int id, std::vector<GraphicEffect*> effects);
    /// Moves to `position` (world) and starts the effects.
    virtual void Play(engine::Vector2 position);
    /// Starts every effect in order, counting each start and each completion; an element none of
    /// whose effects started ends at once.
    virtual void DoEffects();
    /// Counters back to 0, then OnEnd. Tweens already running carry on, and their completions
    /// count for the element's next play.
    void Stop();
    /// Ends, without completing, the tweens this element's latest play started (only its own: the
    /// effect assets are shared), then as Stop. The pool recycles elements this way, so a number
    /// restarted many times a second does not pile up tweens that fight over it.
    void StopForReplay();
    /// Kills each effect's latest tween, then as Stop.
    void ForceStop();

    int GetID() const { return _id; }
    int EffectsStarted() const { return effectsStarted; }
    int EffectsFinished() const { return effectsFinished; }

private:
    void OnEffectCompleted();

    std::vector<GraphicEffect*> _effects;
    std::vector<engine::Tween> _playing;
    int effectsStarted = 0;
    int effectsFinished = 0;
    int _id = 0;
};

} // namespace UI
