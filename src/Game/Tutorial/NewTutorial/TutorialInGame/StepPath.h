#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"

class PathDisplay;
class WaveController;

/// Keeps the scene's path preview hidden from the scene's start until this step, which shows it
/// with fresh paths and ends at once. A scene that holds this step hides its path display on every
/// load, also once the list is done.
class StepPath : public Tutorial::BaseTutorialStep {
public:
    /// Inject-marked; only stores its argument (nothing reads it).
    void Initialize(WaveController& waveController);

    void StartTutorialStep() override;

protected:
    /// Finds the scene's PathDisplay and hides it at once.
    void OnCreate() override;

private:
    engine::Weak<WaveController> _waveController;
    engine::Weak<PathDisplay> _pathDisplay;
};
