#pragma once

#include "engine/IFrameSystem.h"
#include "engine/math/Vector2.h"
#include "engine/platform/TouchEvent.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;

/// Turns the frame's touches into UI pointer events. The owner (the program, a test) makes one per
/// engine and registers it with Engine::AddSystem, and removes it before it dies; it runs in
/// FramePhase::Input, after the program has fed the touches.
///
/// Picking: every active, enabled canvas of the running scenes ray-casts the touch point;
/// overlay canvases come before world-space ones, then higher sorting layers, then higher sorting
/// orders, then the later one in scene and hierarchy order; inside a canvas the last drawn comes
/// first. The front-most hit is the pointer's target.
///
/// Delivery, per finger: a handler is a component implementing one of the I...Handler interfaces,
/// found on the target object or, failing that, the nearest ancestor that has one. Handlers get
/// events only while active and enabled and not under a non-interactable CanvasGroup; an element
/// there still catches the ray, so nothing behind it gets the touch either.
/// - Began: enter on the objects the finger is now over, then down. The object that took the
///   down (or, when nobody did, the nearest with a click handler) captures the finger.
/// - Moved: exit / enter as the finger leaves or reaches objects. Once it has moved DragThreshold
///   pixels from where it went down, the nearest drag handler found at the down gets begin-drag
///   (a different captured object gets its up there and then, with Dragging set, and no click
///   follows), then a drag on every move.
/// - Ended: exit / enter as after a move to where it lifted; up to the captured object; a click
///   to it when the finger is over it (its nearest click handler is the captured object) and no
///   drag began; end-drag; then exit from everything the finger was over. Canceled does the same
///   without the click.
/// Every handler call is a callback boundary: an exception is logged and delivery carries on.
class EventSystem final : public IFrameSystem {
public:
    explicit EventSystem(Engine& engine) : _engine(engine) {}

    /// In FramePhase::Input: processes Engine::GetInput().PhaseTouches().
    void RunPhase(FramePhase phase, Engine& engine) override;
    /// Processes touches in order (what the Input phase does).
    void ProcessTouches(const std::vector<TouchEvent>& touches);

    /// Every raycast-target graphic under a screen point, front-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// Whether the last touch event processed (any finger) was over a raycast-target graphic.
    bool IsPointerOverUI() const { return _lastTouchHitUI; }
    /// Whether the finger, while it is down, was over one at its last event.
    bool IsPointerOverUI(int fingerId) const;
    /// The object that captured a finger that is down; null when none.
    GameObject* CapturedObject(int fingerId) const;

    /// Pixels a finger moves before a drag begins (default 10).
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

private:
    struct Pointer {
        PointerEventData Data;
        Weak<GameObject> Captured;
        Weak<GameObject> DragTarget;
        std::vector<Weak<GameObject>> Hovered;
        bool EligibleForClick = true;
        bool OverUI = false;
    };

    void ProcessTouch(const TouchEvent& touch);
    void Began(const TouchEvent& touch);
    void Moved(Pointer& pointer, const TouchEvent& touch);
    void Released(Pointer& pointer, bool canceled);
    GameObject* FrontTarget(Pointer& pointer);
    void UpdateHover(Pointer& pointer, GameObject* target);

    Engine& _engine;
    std::map<int, Pointer> _pointers;
    float _dragThreshold = 10;
    bool _lastTouchHitUI = false;
};

} // namespace engine
