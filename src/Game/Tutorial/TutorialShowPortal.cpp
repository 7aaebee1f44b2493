/*
 * Puts a pointer at the position of each spawned portal on entering ShowPortal and destroys the
 * pointers on leaving it. The handles gathered by ShowPortals are what the leaving handler works
 * from; the match is neither paused nor resumed here.
 */
#include "Game/Tutorial/TutorialShowPortal.h"

#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/TutorialDataSpawner.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Game::Tutorial {

void TutorialShowPortal::OnCreate() {
    _enemyPortalSpawner = FindInScene<TutorialDataSpawner>("tutorial board data");
    WhenEntering(TutorialState::ShowPortal, [this] { ShowPortals(); });
    WhenLeaving(TutorialState::ShowPortal, [this] { DestroyIndicators(_indicatorInstances); });
}

void TutorialShowPortal::ShowPortals() {
    engine::Log::Info("Showing portals");
    TutorialDataSpawner* spawner = _enemyPortalSpawner.Get();
    // Without the board data the step shows nothing, but the lesson can still move on.
    if (!spawner) return;
    for (EnemyPortal* portal : spawner->SpawnedPortals())
        if (engine::GameObject* indicator =
                PlaceIndicator(_indicatorPrefab, portal->GetGameObject().GetTransform().Position()))
            _indicatorInstances.push_back(indicator->GetWeak());
}

} // namespace Game::Tutorial
