/*
 * Calls Rebuild directly on enabled groups from a rect transform's object down, without asking
 * IsDirty or waiting for a draw.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (LayoutGroup* group : root.GetGameObject().GetComponentsInChildren<LayoutGroup>())
        if (group->IsEnabled()) group->Rebuild();
}

} // namespace engine
