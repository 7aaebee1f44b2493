#pragma once

#include "UI/MainMenu/BaseMenuController.h"

/// The page controller of a match scene (the gameplay page, the end page and the pages between).
/// Right after collecting and hiding its pages it opens the first one, with force; which page comes
/// first is the scene's choice (the gameplay page, so every later page pauses the match).
class InGameMenuController : public BaseMenuController {
protected:
    /// The base creation step, then the first collected page opened with force. The playing machine
    /// does not exist yet, so the gameplay page's hiding and showing here pauses nothing. A
    /// controller without pages logs an error and shows nothing.
    void OnCreate() override;
};
