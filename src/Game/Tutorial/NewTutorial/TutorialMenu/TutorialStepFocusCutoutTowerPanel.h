#pragma once

#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutout.h"

#include "engine/scene/Weak.h"

namespace UI {
class TowerUpdateController;
}

namespace Tutorial {

/// A focus step whose tap acts on the scene's tower-level panel. The panel is built a moment after
/// its page shows and rebuilt at every set-up of its module, so it is looked up at the start and
/// again at the tap; with no panel at the tap the step logs an error, clears the spotlight and
/// ends without acting.
class TutorialStepFocusCutoutTowerPanel : public TutorialStepFocusCutout {
public:
    /// As the base, then looks up the panel.
    void StartTutorialStep() override;

protected:
    void OnClickAction() override;
    /// What the tap does on the panel, before the base clears the spotlight and ends.
    virtual void ActOnPanel(UI::TowerUpdateController& panel) = 0;

private:
    void FindPanel();

    engine::Weak<UI::TowerUpdateController> _towerUpdateController;
};

} // namespace Tutorial
