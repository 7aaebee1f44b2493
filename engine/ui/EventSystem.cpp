/*
 * Turns touches into pointer events, keeping one Pointer per finger from its Began until it ends
 * or is canceled. Each event casts a ray through the canvases, refreshes the finger's hover chain,
 * and then sends down, up, click or drag calls to objects chosen at the down. The touches of one
 * finger must arrive in order, since Moved and Released rely on what Began stored. Objects are
 * remembered through Weak handles, because handlers run between the steps and may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/log/CallbackGuard.h"
#include "engine/log/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

// Asked when handlers are gathered and again just before each call, since a handler may change the
// answer for the next one.
bool CanReceive(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDestroyed() &&
           CanvasGroup::InteractableAt(component.GetGameObject());
}

// Returns a separate list, so a handler that adds or removes components does not disturb the loop
// that calls it.
template <class Handler> std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> handlers;
    for (auto& component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()))
            if (CanReceive(*component)) handlers.push_back(handler);
    return handlers;
}

// Calls `call` on every handler of that kind on `object`; false when it has none.
template <class Handler, class Call> bool Send(GameObject* object, Call call) {
    if (!object) return false;
    auto handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && !CanReceive(*component)) continue; // an earlier handler turned it off
        CallbackGuard::Run(
            [&] { return fmt::format("pointer event of {} on '{}'", TypeName::OfObject(*handler), object->Name()); },
            [&] { call(*handler); });
    }
    return !handlers.empty();
}

// The target itself or its nearest ancestor with a handler of that kind.
template <class Handler> GameObject* HandlerObject(GameObject* target) {
    // Only handlers that can receive right now count, so an object whose handler is disabled is
    // passed over and its parent is tried.
    for (GameObject* o = target; o; o = o->Parent())
        if (!HandlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

std::vector<Weak<GameObject>> ChainFrom(GameObject* target) {
    std::vector<Weak<GameObject>> chain;
    for (GameObject* o = target; o; o = o->Parent()) chain.push_back(o->GetWeak());
    return chain;
}

bool Holds(const std::vector<Weak<GameObject>>& chain, GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Weak<GameObject>& w) { return w.Get() == object; });
}

} // namespace

void EventSystem::RunPhase(FramePhase phase, Engine& engine) {
    if (phase != FramePhase::Input) return;
    for (const TouchEvent& touch : engine.GetInput().PhaseTouches()) ProcessTouch(touch);
}

void EventSystem::ProcessTouches(const std::vector<TouchEvent>& touches) {
    for (const TouchEvent& touch : touches) ProcessTouch(touch);
}

void EventSystem::ProcessTouch(const TouchEvent& touch) {
    if (touch.Phase == TouchPhase::Began) {
        Began(touch);
        return;
    }
    auto found = _pointers.find(touch.FingerId);
    if (found == _pointers.end()) return; // a finger that went down before we were listening
    Pointer& pointer = found->second;
    if (touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Stationary) {
        Moved(pointer, touch);
        return;
    }
    // Position is updated before Released, which casts its ray at the point where the finger
    // lifted.
    pointer.Data.Delta = touch.Position - pointer.Data.Position;
    pointer.Data.Position = touch.Position;
    Released(pointer, touch.Phase == TouchPhase::Canceled);
    // Erased last, so the handlers called by Released can still query this finger's captured
    // object.
    _pointers.erase(touch.FingerId);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Entry {
        Canvas* canvas;
        std::size_t index;
    };
    std::vector<Entry> canvases;
    auto gather = [&](const Scene& scene) {
        if (scene.IsSuspended() || scene.IsUnloading()) return;
        for (Canvas* canvas : scene.FindObjectsOfType<Canvas>())
            if (canvas->IsActiveAndEnabled()) canvases.push_back({canvas, canvases.size()});
    };
    gather(_engine.Scenes().Persistent());
    for (auto& scene : _engine.Scenes().Scenes()) gather(*scene);
    // Sorts descending by key: an overlay on layer 0 comes before a world-space canvas on layer 5,
    // and on a full tie the canvas gathered later wins. The index is unique, so the unstable sort
    // still gives one fixed order.
    std::sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        auto key = [](const Entry& e) {
            return std::tuple(e.canvas->IsScreenOverlay(), e.canvas->SortingLayer(), e.canvas->SortingOrder(), e.index);
        };
        return key(a) > key(b);
    });
    std::vector<RaycastResult> hits;
    // Each canvas appends its hits front to back, so visiting the canvases in sorted order keeps
    // the whole list front-most first.
    for (const Entry& entry : canvases) entry.canvas->Raycast(screenPoint, hits);
    return hits;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto found = _pointers.find(fingerId);
    return found != _pointers.end() && found->second.OverUI;
}

GameObject* EventSystem::CapturedObject(int fingerId) const {
    auto found = _pointers.find(fingerId);
    return found == _pointers.end() ? nullptr : found->second.Captured.Get();
}

GameObject* EventSystem::FrontTarget(Pointer& pointer) {
    std::vector<RaycastResult> hits = RaycastAll(pointer.Data.Position);
    pointer.OverUI = !hits.empty();
    _lastTouchHitUI = pointer.OverUI;
    return hits.empty() ? nullptr : hits.front().Object;
}

void EventSystem::Began(const TouchEvent& touch) {
    // A second Began for a finger still held closes the old press as canceled: up, end-drag and
    // exits are sent, but no click.
    if (auto stale = _pointers.find(touch.FingerId); stale != _pointers.end()) {
        Released(stale->second, true); // its end never came
        _pointers.erase(stale);
    }
    Pointer& pointer = _pointers[touch.FingerId];
    pointer.Data = {touch.FingerId, touch.Position, touch.Position, {}, false};
    GameObject* target = FrontTarget(pointer);
    UpdateHover(pointer, target);

    const PointerEventData& data = pointer.Data;
    GameObject* captured = HandlerObject<IPointerDownHandler>(target);
    Send<IPointerDownHandler>(captured, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with only a click handler gets no down, yet must capture the finger, because
    // Released sends the click to the captured object alone.
    if (!captured) captured = HandlerObject<IPointerClickHandler>(target);
    if (captured) pointer.Captured = captured->GetWeak();
    // The drag target is fixed here; later moves do not look for another, even when the finger
    // leaves it.
    if (GameObject* drag = HandlerObject<IDragHandler>(target)) pointer.DragTarget = drag->GetWeak();
}

void EventSystem::Moved(Pointer& pointer, const TouchEvent& touch) {
    pointer.Data.Delta = touch.Position - pointer.Data.Position;
    pointer.Data.Position = touch.Position;
    UpdateHover(pointer, FrontTarget(pointer));

    const PointerEventData& data = pointer.Data;
    GameObject* drag = pointer.DragTarget.Get();
    if (!drag) return;
    // The distance is measured straight from the press point, so jitter does not add up. With the
    // threshold at 10, going from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!pointer.Data.Dragging &&
        Vector2::Distance(pointer.Data.PressPosition, pointer.Data.Position) >= _dragThreshold) {
        // Dragging is set before the captured object's up, so a handler that acts on its up (a
        // button that clicks on release) can tell a scroll from a tap.
        pointer.EligibleForClick = false;
        pointer.Data.Dragging = true;
        GameObject* captured = pointer.Captured.Get();
        // When the captured object is also the drag target, it keeps the capture and gets its up
        // on release, without a click.
        if (captured && captured != drag) {
            Send<IPointerUpHandler>(captured, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            pointer.Captured.Reset();
        }
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that begins a drag also delivers the first drag call; a touch that did not move
    // since its last event sends none.
    if (pointer.Data.Dragging && pointer.Data.Delta != Vector2{})
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Released(Pointer& pointer, bool canceled) {
    GameObject* over = FrontTarget(pointer);
    // A finger may lift somewhere it never reported moving to: what it left gets its exit first,
    // as after a move, so nothing it is no longer over takes the release as a tap.
    UpdateHover(pointer, over);
    const PointerEventData& data = pointer.Data;
    if (GameObject* captured = pointer.Captured.Get()) {
        Send<IPointerUpHandler>(captured, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Compares handler objects rather than the graphics hit, so pressing a button's label and
        // lifting over its icon still clicks. The lookup follows the up call, so a click handler
        // disabled during the up gets no click.
        if (!canceled && pointer.EligibleForClick && HandlerObject<IPointerClickHandler>(over) == captured)
            Send<IPointerClickHandler>(captured, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Runs for canceled touches too, so a drag that began is closed while its target exists.
    if (pointer.Data.Dragging)
        if (GameObject* drag = pointer.DragTarget.Get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // A null target makes an empty chain, so everything still hovered gets its exit, after the up,
    // click and end-drag.
    UpdateHover(pointer, nullptr);
}

// Compares the old and new chains from target to root, sending exits before enters. Moving from
// one button to its sibling exits the first and enters the second, while their shared parent hears
// nothing.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* target) {
    std::vector<Weak<GameObject>> chain = ChainFrom(target);
    const PointerEventData& data = pointer.Data;
    for (const Weak<GameObject>& old : pointer.Hovered)
        if (GameObject* object = old.Get(); object && !Holds(chain, object))
            Send<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (const Weak<GameObject>& now : chain)
        if (GameObject* object = now.Get(); object && !Holds(pointer.Hovered, object))
            Send<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    // Stored only after both loops, since the enter loop still compares against the old chain.
    pointer.Hovered = std::move(chain);
}

} // namespace engine
