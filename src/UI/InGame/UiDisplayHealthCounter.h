#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
class Transform;
} // namespace engine
class Gate;

/// The gate's health in the HUD, with a heart that beats at every hit. The value delivered at
/// subscription (the starting health) is skipped, so the text keeps the scene's own until the
/// gate is first hurt.
class UiDisplayHealthCounter : public engine::Component {
public:
    /// Seconds after its first frame before it follows the gate, by when the gate has set its health.
    static constexpr double SubscribeDelay = 0.1;

    /// Inject-marked.
    void Initialize(Gate& gate);
    /// Scene data: the label and the heart that punches (either may be null).
    void SetReferences(engine::Text* healthText, engine::GameObject* heart);
    /// Whether the first value delivered is shown (false by default).
    void SetDontSkip(bool dontSkip) { _dontSkip = dontSkip; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Subscribe();
    void ShowHealth(int health);

    engine::Weak<engine::Text> _healthText;
    engine::Weak<engine::GameObject> _heart;
    engine::Weak<Gate> _gate;
    bool _dontSkip = false;
};
