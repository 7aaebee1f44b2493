#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
}

namespace Tutorial {

/// Shows or hides one object of the scene, then ends at once.
class TutorialStepToggleObject : public BaseTutorialStep {
public:
    /// Scene data: the object to switch; null leaves nothing to switch (the start logs an error).
    void SetTarget(engine::GameObject* target);
    /// Scene data: true activates the target, false deactivates it (default false).
    void SetToggle(bool toggle) { _toggle = toggle; }

    void StartTutorialStep() override;

private:
    engine::Weak<engine::GameObject> _target;
    bool _toggle = false;
};

} // namespace Tutorial
