#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"

namespace engine {
class Canvas;
class GameObject;
} // namespace engine

/// Shows or hides a part of the match's interface (the play button, for instance), then ends at
/// once. When an in-game canvas is given it also draws in the world while the part is shown and
/// over the screen while it is hidden.
class StepUiToggle : public Tutorial::BaseTutorialStep {
public:
    /// Scene data: true shows the object, false hides it.
    void SetToggle(bool toggle) { _toggle = toggle; }
    /// Scene data: the object to switch; null switches nothing (the start logs an error).
    void SetTutorialUI(engine::GameObject* tutorialUI);
    /// Scene data: the canvas whose drawing follows the toggle; null leaves every canvas alone.
    void SetInGameCanvas(engine::Canvas* canvas);

    void StartTutorialStep() override;

private:
    bool _toggle = false;
    engine::Weak<engine::GameObject> _tutorialUI;
    engine::Weak<engine::Canvas> _InGameCanvas;
};
