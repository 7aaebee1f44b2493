#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <vector>

namespace Tutorial {

class BaseTutorialStep;

/// Runs the step list found on its own object and below it, one step at a time, and when the list
/// is exhausted writes its preference key (value 0), so that the list never runs again on this
/// install. Every use of the key tests its existence only.
///
/// On creation it collects every BaseTutorialStep on its object and the active objects below it,
/// in hierarchy order (its own object first); a step on an inactive object is not part of the
/// list, even when activated later. Before its first frame: with the key present and auto-destroy
/// on, it destroys its object with all its steps; with the key absent it starts the first step;
/// with the key present and auto-destroy off it does nothing. It never goes back to an earlier step
/// and has no timeout: a step that never ends halts the list, and the key is not written.
class TutorialManager : public engine::Component {
public:
    /// The name under which scene bindings (buttons) reach CompleteCurrentStep.
    static constexpr const char* CompleteCurrentStepMethod = "CompleteCurrentStep";

    /// Scene data: the preference key of this list; its existence means "done".
    void SetTutorialSaveName(std::string key) { _tutorialSaveName = std::move(key); }
    const std::string& TutorialSaveName() const { return _tutorialSaveName; }
    /// Scene data: whether an existing key destroys the manager's object at start (default false).
    void SetAutoDestroy(bool autoDestroy) { _autoDestroy = autoDestroy; }

    /// Ends the step started last through its own EndTutorialStep when that step allows an end from
    /// outside; nothing when no step started or the step refuses. After the list is exhausted it
    /// still ends the last step again (its own end work included), which starts nothing.
    void CompleteCurrentStep();

    /// The step started last (it stays named after the list is exhausted); null before any start.
    BaseTutorialStep* ActiveTutorial() const { return _activeTutorial.Get(); }
    /// The list collected on creation.
    std::size_t StepCount() const { return _steps.size(); }

protected:
    /// Collects the steps and registers CompleteCurrentStep for bindings.
    void OnCreate() override;
    /// Destroys, starts or waits, as the key and auto-destroy say.
    void OnStart() override;

private:
    void TryStartTutorial();
    void CompleteCallback(BaseTutorialStep& step);
    [[nodiscard]] bool KeyExists() const;
    void WriteKey();

    std::string _tutorialSaveName;
    bool _autoDestroy = false;
    std::vector<engine::Weak<BaseTutorialStep>> _steps;
    std::size_t _currentTutorialStepIndex = 0;
    engine::Weak<BaseTutorialStep> _activeTutorial;
    engine::Subscription _activeSubscription;
};

} // namespace Tutorial
