#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRevision.h"

namespace engine {

class GameObject;

/// Fades and locks a whole branch of UI. Groups nest: the alphas of every enabled group on an
/// object and above it up to its canvas multiply, and a branch is interactable / blocks raycasts
/// only when every such group says so. A disabled group (or one on an inactive object) counts
/// for nothing.
class CanvasGroup : public Component {
public:
    CanvasGroup() { UiRevision::Bump(); }
    ~CanvasGroup() override { UiRevision::Bump(); }
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    /// 0..1 (clamped), default 1.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// False: pointer events stop at the elements of this branch (they still catch the ray, so
    /// nothing behind them gets it) and buttons show their disabled look.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// False: the ray cast passes through the branch to whatever lies behind it.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// The product of the group alphas on `object` and its ancestors (stops at a canvas).
    static float AlphaAt(const GameObject& object);
    /// Whether every group on `object` and its ancestors is interactable.
    static bool InteractableAt(const GameObject& object);
    /// Whether every group on `object` and its ancestors blocks raycasts.
    static bool BlocksRaycastsAt(const GameObject& object);
    /// The product of the alphas of the groups on `object` alone.
    static float OwnAlpha(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
