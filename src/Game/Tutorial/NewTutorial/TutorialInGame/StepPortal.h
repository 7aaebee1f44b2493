#pragma once

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"

class WaveController;

/// Lays out the night's board (cells, foundations, portals) through the wave controller's set-up,
/// then ends at once. The set-up runs again if the board already had it: use this step only on a
/// board whose set-up waits for it.
class StepPortal : public Tutorial::BaseTutorialStep {
public:
    /// Inject-marked; only stores its argument.
    void Initialize(WaveController& waveController);

    void StartTutorialStep() override;

private:
    engine::Weak<WaveController> _waveController;
};
