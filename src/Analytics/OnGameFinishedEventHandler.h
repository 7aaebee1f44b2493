#pragma once

#include "Analytics/SceneType.h"

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class WaveController;
class WaveSaver;

/// Reports every wave the scene's wave controller reports finished, and an abandoned match from the
/// buttons bound to its named methods "ExitClicked" and "RestartClicked".
class OnGameFinishedEventHandler : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(WaveController& waveController, WaveSaver& waveSaver);
    /// Scene data.
    void SetSceneType(SceneType sceneType) { _sceneType = sceneType; }

    /// The wave controller's finish report: "Tutorial" (always completed, score 0) in the tutorial,
    /// "Visited" with the visited night in a visit, the cleared wave as the score with the played
    /// chapter and night in the game.
    void HandleGameFinished(bool win, int waveIndex, int capitolIndex, int nightIndex);
    /// An abandoned match: not completed, the saved wave as the score, the saved chapter and night,
    /// and "Exit" or "Restart".
    void ExitClicked();
    void RestartClicked();

protected:
    /// Registers ExitClicked and RestartClicked by name for button bindings.
    void OnCreate() override;
    /// Follows the wave controller's finish reports.
    void OnStart() override;

private:
    void ReportAbandoned(const char* reason);

    SceneType _sceneType = SceneType::Game;
    engine::Weak<WaveController> _waveController;
    WaveSaver* _waveSaver = nullptr;
};
