/*
 * Answers what the CanvasGroups on an object and above it add up to: a product of alphas, and two
 * flags joined by logical and. The three queries that look upward share one walk, while OwnAlpha
 * reads a single object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

template <class Visit> void ForEachGroupUpToCanvas(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->IsActiveAndEnabled()) visit(*group);
        // Tested after this object's groups were visited, so a group on the canvas object itself
        // still counts, but one above a nested canvas does not.
        if (o->GetComponent<Canvas>()) break;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    // Groups of 0.5 and 0.4 give 0.2; without any group the result stays 1.
    ForEachGroupUpToCanvas(object, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUpToCanvas(object, [&](const CanvasGroup& g) { interactable = interactable && g._interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUpToCanvas(object, [&](const CanvasGroup& g) { blocks = blocks && g._blocksRaycasts; });
    return blocks;
}

float CanvasGroup::OwnAlpha(const GameObject& object) {
    float alpha = 1;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->IsActiveAndEnabled()) alpha *= group->_alpha;
    return alpha;
}

} // namespace engine
