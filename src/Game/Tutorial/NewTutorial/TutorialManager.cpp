/*
 * Drives a list of steps by callback: TryStartTutorial subscribes to a step and starts it, and the
 * step's end comes back through CompleteCallback, which starts the next. Steps that end inside
 * their own start make these calls nest, so the index and the subscription must be up to date
 * before a step starts. When no step is left, the preference key is written.
 */
#include "Game/Tutorial/NewTutorial/TutorialManager.h"

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"

namespace Tutorial {

void TutorialManager::OnCreate() {
    RegisterMethod(CompleteCurrentStepMethod, [this] { CompleteCurrentStep(); });
    _steps.clear();
    for (BaseTutorialStep* step : GetGameObject().GetComponentsInChildren<BaseTutorialStep>())
        _steps.push_back(step->GetWeakAs<BaseTutorialStep>());
}

void TutorialManager::OnStart() {
    const bool done = KeyExists();
    if (_autoDestroy && done) {
        EngineRef().Destroy(GetGameObject());
        return;
    }
    if (!done) TryStartTutorial();
}

void TutorialManager::CompleteCurrentStep() {
    BaseTutorialStep* step = _activeTutorial.Get();
    if (step && step->CanEndExternal()) step->EndTutorialStep();
}

void TutorialManager::TryStartTutorial() {
    while (_currentTutorialStepIndex < _steps.size()) {
        BaseTutorialStep* step = _steps[_currentTutorialStepIndex].Get();
        // Advanced before the start: if step 0 ends inside StartTutorialStep, the nested call must
        // already see index 1, or it would start step 0 again.
        ++_currentTutorialStepIndex;
        if (!step) {
            // A step destroyed by the scene cannot run; the list goes on without it.
            engine::Log::ErrorF("Tutorial '{}': step {} no longer exists, skipping it", _tutorialSaveName,
                                _currentTutorialStepIndex - 1);
            continue;
        }
        _activeTutorial = step->GetWeakAs<BaseTutorialStep>();
        _activeSubscription =
            step->CompleteCallback().Subscribe([this](BaseTutorialStep& finished) { CompleteCallback(finished); });
        step->PrepareToStart();
        step->StartTutorialStep();
        // Nothing may follow the start, since nested calls may already have moved on to later
        // steps or written the key.
        return;
    }
    WriteKey();
}

void TutorialManager::CompleteCallback(BaseTutorialStep& /*step*/) {
    // Dropped before the next start, because TryStartTutorial stores the next step's subscription
    // in this same member.
    _activeSubscription.Dispose();
    TryStartTutorial();
}

bool TutorialManager::KeyExists() const {
    const engine::PreferenceStore* preferences = EngineRef().Preferences();
    return preferences && preferences->HasKey(_tutorialSaveName);
}

void TutorialManager::WriteKey() {
    if (engine::PreferenceStore* preferences = EngineRef().Preferences()) preferences->SetInt(_tutorialSaveName, 0);
    else
        engine::Log::ErrorF("Tutorial '{}' finished, but there is no preference store to remember it",
                            _tutorialSaveName);
}

} // namespace Tutorial
