/*
 * Finds the scene's board through a weak handle, and searches the scene again on a call that finds
 * the handle empty.
 */
#include "Game/Grid/GridSetupAction.h"

#include "Game/Grid/GridController.h"

#include "engine/scene/Scene.h"

GridController* GridSetupAction::GetGridController() {
    if (!_gridController)
        if (engine::Scene* scene = GetScene())
            if (GridController* found = scene->FindObjectOfType<GridController>())
                _gridController = found->GetWeakAs<GridController>();
    return _gridController.Get();
}
