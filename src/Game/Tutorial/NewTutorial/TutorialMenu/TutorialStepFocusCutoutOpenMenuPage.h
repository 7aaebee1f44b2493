#pragma once

#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutout.h"

#include "engine/scene/Weak.h"

class MainMenuController;
struct MenuPageTag;

namespace Tutorial {

/// A focus step whose tap opens a menu page with force, through the first MainMenuController on
/// the step's object or above it: every page above the bottom one closes first, so the page opens
/// directly over the bottom page whatever was open.
class TutorialStepFocusCutoutOpenMenuPage : public TutorialStepFocusCutout {
public:
    /// Scene data: the page to open.
    void SetOpenPage(const MenuPageTag* page) { _openPage = page; }

protected:
    /// The spotlight and hand, then the menu controller above (an error when there is none).
    void LookUpReferences() override;
    void OnClickAction() override;

private:
    engine::Weak<MainMenuController> _menuController;
    const MenuPageTag* _openPage = nullptr;
};

} // namespace Tutorial
