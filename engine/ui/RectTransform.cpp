/*
 * Works out a UI rectangle from its parent's rectangle and its own anchors, pivot and size delta,
 * and keeps the object's Transform in step with it. The anchor, pivot and size setters go through
 * Changed, which also marks the parent's layout groups dirty. SyncTransform is where the two
 * representations meet: it takes in outside moves, then writes the local position. Sizes are found
 * recursively up to the canvas's own object, and point conversions walk the same chain, with the
 * canvas doing the last step to or from the screen.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    // The constructor bumps the UI revision, so lookups cached elsewhere are renewed on their next
    // use.
    return object.AddComponent<RectTransform>();
}

void RectTransform::Changed(Vector2& field, Vector2 value) {
    // Done before the equality test, so an outside move is taken in even when the value stays the
    // same.
    SyncTransform();
    // Stopping here keeps a repeated, identical layout from marking the parent's groups dirty.
    if (field == value) return;
    field = value;
    SyncTransform();
    MarkParentLayoutDirty();
}

void RectTransform::SetAnchorMin(Vector2 anchor) { Changed(_anchorMin, anchor); }
void RectTransform::SetAnchorMax(Vector2 anchor) { Changed(_anchorMax, anchor); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Changed(_anchorMin, min);
    Changed(_anchorMax, max);
}
// The anchored position is kept, so the rectangle shifts around it: at equal anchors and width
// 100, going from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 pivot) { Changed(_pivot, pivot); }
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { Changed(_sizeDelta, sizeDelta); }

Vector2 RectTransform::AnchoredPosition() const {
    SyncTransform();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Settles any outside move first; otherwise the second sync would add that move on top of the
    // position just set.
    SyncTransform();
    _anchoredPosition = position;
    SyncTransform();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - OffsetMin();
    // Moving the position by the pivot's share holds the upper-right corner still. With size 100,
    // pivot 0.5 and position 0, going from -50 to -70 gives position -10 and size 120, so the far
    // edge stays at 50.
    _anchoredPosition += Vector2::Scale(change, Vector2{1, 1} - _pivot);
    Changed(_sizeDelta, _sizeDelta - change);
    SyncTransform();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - OffsetMax();
    // The mirror case: the pivot's own fraction of the change holds the lower-left corner still.
    _anchoredPosition += Vector2::Scale(change, _pivot);
    Changed(_sizeDelta, _sizeDelta + change);
    SyncTransform();
}

Vector2 RectTransform::Size() const {
    if (Canvas* own = Looked().OwnCanvas) return own->Size();
    Vector2 parentSize = ParentRectOrEmpty().Size();
    // On one axis, anchors 0 and 1 in a parent 400 wide with size delta -20 give 380.
    return Vector2::Scale(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 parentSize = ParentRectOrEmpty().Size();
    // Solves Size for the size delta: 300 wide under anchors 0 and 1 in a parent 400 wide needs
    // -100.
    SetSizeDelta(size - Vector2::Scale(_anchorMax - _anchorMin, parentSize));
}

CanvasRect RectTransform::Rect() const {
    Vector2 size = Size();
    Vector2 pivot = IsCanvasRoot() ? Vector2{0.5f, 0.5f} : _pivot;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const { return Looked().ParentRect; }

const RectTransform::Lookups& RectTransform::Looked() const {
    const GameObject* parent = GetGameObject().Parent();
    // The parent is compared as well, so a move to another parent is noticed even when no UI
    // component was made or destroyed.
    if (_looked.Revision == UiRevision::Current() && _looked.Parent == parent) return _looked;
    Canvas* own = GetGameObject().GetComponent<Canvas>();
    // A canvas's own object gets no parent rect even when it is nested under one, so its rectangle
    // never depends on what lies above.
    _looked = {UiRevision::Current(), parent, own, own || !parent ? nullptr : parent->GetComponent<RectTransform>()};
    return _looked;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool RectTransform::IsCanvasRoot() const { return Looked().OwnCanvas != nullptr; }

CanvasRect RectTransform::ParentRectOrEmpty() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Rect() : CanvasRect{};
}

Vector2 RectTransform::AnchorReferencePoint() const {
    CanvasRect parent = ParentRectOrEmpty();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.25 in a parent 400 wide give 100 from its left edge.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.Min() + Vector2::Scale(anchor, parent.Size());
}

void RectTransform::SyncTransform() const {
    if (IsCanvasRoot()) return;
    Transform& transform = GetGameObject().GetTransform();
    // Compares with the last position written here, so only outside moves count: written 50 and
    // now 58 adds 8. On the first sync nothing has been written yet, and the transform's earlier
    // position is simply replaced.
    if (_writtenLocalPosition) _anchoredPosition += transform.LocalPosition() - *_writtenLocalPosition;
    Vector2 wanted = AnchorReferencePoint() + _anchoredPosition;
    transform.SetLocalPosition(wanted);
    _writtenLocalPosition = wanted;
}

void RectTransform::MarkParentLayoutDirty() const {
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return;
    // Marks the direct parent's groups only; a group higher up notices through its fingerprint if
    // one of its own children changes size.
    for (LayoutGroup* group : parent->GetComponents<LayoutGroup>()) group->SetDirty();
}

RectTransform::CanvasMapping RectTransform::LocalToCanvas() const {
    CanvasMapping mapping;
    for (const RectTransform* node = this; node && !node->IsCanvasRoot(); node = node->ParentRect()) {
        // A parent's new size reaches the local position only through a sync, so each object syncs
        // before its transform is read.
        node->SyncTransform();
        const Transform& t = node->GetGameObject().GetTransform();
        auto turn = [&](Vector2 v) { return Vector2::Scale(v, t.LocalScale()).Rotated(t.LocalRotation()); };
        // Wraps the mapping so far in this object's scale, rotation and position, in that order.
        // The axes are directions, so only the origin takes the position.
        mapping = {turn(mapping.Origin) + t.LocalPosition(), turn(mapping.XAxis), turn(mapping.YAxis)};
    }
    return mapping;
}

Vector2 RectTransform::LocalToCanvasPoint(Vector2 local) const {
    Vector2 point = local;
    for (const RectTransform* node = this; node && !node->IsCanvasRoot(); node = node->ParentRect()) {
        node->SyncTransform();
        const Transform& t = node->GetGameObject().GetTransform();
        point = Vector2::Scale(point, t.LocalScale()).Rotated(t.LocalRotation()) + t.LocalPosition();
    }
    return point;
}

std::optional<Vector2> RectTransform::CanvasToLocalPoint(Vector2 canvasPoint) const {
    // The inverse must begin with the outermost object, so the chain is gathered going up and then
    // walked backwards.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* node = this; node && !node->IsCanvasRoot(); node = node->ParentRect())
        chain.push_back(node);
    Vector2 point = canvasPoint;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncTransform();
        const Transform& t = (*it)->GetGameObject().GetTransform();
        Vector2 scale = t.LocalScale();
        if (scale.x == 0 || scale.y == 0) return std::nullopt;
        // Undoes position, rotation and scale in the reverse of the order in which
        // LocalToCanvasPoint applies them.
        Vector2 turned = (point - t.LocalPosition()).Rotated(-t.LocalRotation());
        point = {turned.x / scale.x, turned.y / scale.y};
    }
    return point;
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    CanvasRect r = Rect();
    return {LocalToCanvasPoint({r.XMin, r.YMin}), LocalToCanvasPoint({r.XMin, r.YMax()}),
            LocalToCanvasPoint({r.XMax(), r.YMax()}), LocalToCanvasPoint({r.XMax(), r.YMin})};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    std::array<Vector2, 4> corners = CanvasCorners();
    Canvas* canvas = GetCanvas();
    if (!canvas) return corners;
    if (canvas->RenderMode() == CanvasRenderMode::WorldSpace) {
        const Transform& t = canvas->GetGameObject().GetTransform();
        for (Vector2& c : corners) c = t.TransformPoint(c);
        return corners;
    }
    // A canvas that has no engine falls back to a default Screen.
    Screen screen = canvas->GetEngine() ? canvas->GetEngine()->GetScreen() : Screen{};
    CanvasSpace space(*canvas, screen, nullptr);
    for (Vector2& c : corners) {
        Vector2 s = space.CanvasToScreen(c);
        // Turns y down into y up: on a screen 1080 high, 80 becomes 1000.
        c = {s.x, static_cast<float>(screen.Size.height) - s.y};
    }
    return corners;
}

std::optional<std::array<Vector2, 4>> RectTransform::ScreenCorners() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    std::array<Vector2, 4> corners = CanvasCorners();
    for (Vector2& c : corners) {
        auto screen = canvas->CanvasToScreenPoint(c);
        // One corner that cannot be mapped discards the whole result, so callers never get a mix
        // of canvas and screen points.
        if (!screen) return std::nullopt;
        c = *screen;
    }
    return corners;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    auto canvasPoint = canvas->ScreenToCanvasPoint(screenPoint);
    if (!canvasPoint) return std::nullopt;
    return CanvasToLocalPoint(*canvasPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Testing in the rectangle's own space makes a rotated or scaled rectangle match its true
    // shape. A point that cannot be mapped counts as outside.
    auto local = ScreenToLocalPoint(screenPoint);
    return local && Rect().Contains(*local);
}

} // namespace engine
