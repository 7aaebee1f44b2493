#pragma once

#include "Game/Tutorial/TutorialStateBehaviour.h"

class TutorialDataSpawner;

namespace Game::Tutorial {

/// Points at every portal of the lesson's board while the lesson is in ShowPortal.
class TutorialShowPortal : public TutorialStateBehaviour {
public:
    /// Scene data: the template of one pointer.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }

protected:
    /// Finds the machine and the scene's first tutorial board data; follows ShowPortal.
    void OnCreate() override;

private:
    void ShowPortals();

    std::string _indicatorPrefab;
    engine::Weak<TutorialDataSpawner> _enemyPortalSpawner;
    std::vector<engine::Weak<engine::GameObject>> _indicatorInstances;
};

} // namespace Game::Tutorial
