#pragma once

#include "Analytics/SceneType.h"

#include "engine/scene/Component.h"

class WaveSaver;

/// Reports the game start of its scene before its first frame: "Tutorial" as the level in the
/// tutorial, "Visiting" with the saved night in a visit, the saved chapter and night in the game.
class OnGameStartedEventHandler : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(WaveSaver& waveSaver);
    /// Scene data.
    void SetSceneType(SceneType sceneType) { _sceneType = sceneType; }

protected:
    void OnStart() override;

private:
    SceneType _sceneType = SceneType::Game;
    WaveSaver* _waveSaver = nullptr;
};
