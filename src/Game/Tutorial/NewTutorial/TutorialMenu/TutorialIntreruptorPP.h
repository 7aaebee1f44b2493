#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include <string>

namespace Tutorial {

/// A gate in a step list: when its preference key exists the step ends at once; otherwise the list
/// halts here until something ends the step from outside (TutorialManager::CompleteCurrentStep).
class TutorialIntreruptorPP : public BaseTutorialStep {
public:
    /// Scene data: the preference key tested at the start.
    void SetSaveName(std::string key) { _saveName = std::move(key); }
    /// Scene data kept for the scenes that set it; both values give the same outcome.
    void SetFlip(bool flip) { _flip = flip; }

    void StartTutorialStep() override;

private:
    std::string _saveName;
    bool _flip = false;
};

} // namespace Tutorial
