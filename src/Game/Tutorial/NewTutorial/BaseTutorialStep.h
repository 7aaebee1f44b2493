#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Tutorial {

/// One step of a step list run by a TutorialManager. The manager subscribes to CompleteCallback,
/// then calls StartTutorialStep; the step reports its end through EndTutorialStep, possibly from
/// inside StartTutorialStep (the manager then goes on inside that same call).
///
/// What a step looks up in the scene (overlay widgets, panels) it finds in LookUpReferences, which
/// runs once: before the step's first frame, or when the manager prepares the step for its start,
/// whichever comes first. The manager starts its first step before its own first frame, so a step
/// later in the hierarchy may not have had its first frame yet; the preparation closes that gap.
class BaseTutorialStep : public engine::Component {
public:
    /// Raised with the step itself each time it ends; the manager listens only while it runs it.
    engine::Event<BaseTutorialStep&>& CompleteCallback() { return _completeCallback; }
    /// Whether TutorialManager::CompleteCurrentStep may end this step from outside (default true).
    bool CanEndExternal() const { return _canEndExternal; }
    void SetCanEndExternal(bool canEndExternal) { _canEndExternal = canEndExternal; }

    /// Begins the step. It may end inside this call.
    virtual void StartTutorialStep() = 0;
    /// Ends the step: the base raises CompleteCallback with the step. Kinds that override it end
    /// their own work first and then reach this one.
    virtual void EndTutorialStep();

    /// Runs LookUpReferences now unless it already ran. The manager calls it before starting the
    /// step; calling it again does nothing.
    void PrepareToStart();

protected:
    /// Finds what the step works on. Runs once (see the class comment); the default finds nothing.
    virtual void LookUpReferences() {}
    /// The step's first frame: runs LookUpReferences unless the start already did. Kinds put their
    /// first-frame work in LookUpReferences, not here.
    void OnStart() final;

private:
    engine::Event<BaseTutorialStep&> _completeCallback;
    bool _canEndExternal = true;
    bool _referencesLookedUp = false;
};

} // namespace Tutorial
