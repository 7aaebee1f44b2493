/*
 * Applies the configured active state to a weakly held object as soon as the step starts.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepToggleObject.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Tutorial {

void TutorialStepToggleObject::SetTarget(engine::GameObject* target) {
    _target = target ? target->GetWeak() : engine::Weak<engine::GameObject>{};
}

void TutorialStepToggleObject::StartTutorialStep() {
    if (engine::GameObject* target = _target.Get()) target->SetActive(_toggle);
    else engine::Log::ErrorF("TutorialStepToggleObject on '{}' has no object to switch", GetGameObject().Name());
    // Reached with or without a target, so a missing object does not hold the step open.
    EndTutorialStep();
}

} // namespace Tutorial
