#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/UiRevision.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

class Canvas;
class GameObject;

/// The place and size of a UI object inside its parent's rectangle, in canvas units with y up.
/// Every object a Canvas draws carries one, the canvas's own object too (whose rectangle is the
/// canvas: centred on its pivot (0.5, 0.5), sized by the canvas, its other values ignored).
///
/// The rectangle follows from the parent's: the anchors are fractions of the parent's rectangle
/// (equal anchors pin a point, different ones stretch), SizeDelta is the size beyond the anchored
/// span, AnchoredPosition puts the pivot relative to the anchors' reference point.
///
/// The object's Transform carries the pivot's position relative to the parent's pivot, plus the
/// rotation and scale applied when drawing. The two stay in step: every read of the rect transform
/// first takes in a move of the transform's local position made since (a tween of the local x, a
/// SetPosition) as the same move of AnchoredPosition, then writes the position the anchors give,
/// so a parent that changes size carries its children along.
class RectTransform : public Component {
public:
    RectTransform() { UiRevision::Bump(); }
    ~RectTransform() override { UiRevision::Bump(); }
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    /// The rect transform of `object`, added to it when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    /// Both anchors at once (SizeDelta and AnchoredPosition are kept, so the size may change).
    void SetAnchors(Vector2 min, Vector2 max);
    /// The point the object turns and scales about, and that AnchoredPosition places, as a
    /// fraction of its own rectangle from the lower-left corner. Default (0.5, 0.5).
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// Size added to the anchored span: with equal anchors, the size itself. Default (100, 100).
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// The lower-left and upper-right corners relative to their anchors. Setting one keeps the
    /// other corner where it is.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    /// The rectangle's size in canvas units (before the transform's scale).
    Vector2 Size() const;
    /// Changes SizeDelta so that the rectangle gets `size` under the current anchors.
    void SetSize(Vector2 size);
    /// The rectangle relative to the object's own pivot (so the pivot is (0, 0)).
    CanvasRect Rect() const;

    /// The rect transform of the parent object, or null for a canvas's own object and for an
    /// object whose parent has none.
    RectTransform* ParentRect() const;
    /// The nearest Canvas on this object or above it; null when not under a canvas.
    Canvas* GetCanvas() const;
    /// Whether this object carries a Canvas (its rectangle is then the canvas's).
    bool IsCanvasRoot() const;

    /// A point of this rectangle's space (pivot at (0, 0)) in the canvas's space (its centre at
    /// (0, 0)), through the position, rotation and scale of every object on the way.
    Vector2 LocalToCanvasPoint(Vector2 local) const;
    /// The mapping LocalToCanvasPoint applies, worked out in one walk up the parents, for mapping
    /// several points: canvas point = Origin + x × XAxis + y × YAxis.
    struct CanvasMapping {
        Vector2 Origin;
        Vector2 XAxis{1, 0};
        Vector2 YAxis{0, 1};
        Vector2 Map(Vector2 local) const { return Origin + XAxis * local.x + YAxis * local.y; }
    };
    CanvasMapping LocalToCanvas() const;
    /// The other way; nullopt when a scale on the way is zero (the object is shrunk to nothing).
    std::optional<Vector2> CanvasToLocalPoint(Vector2 canvasPoint) const;
    /// The corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> CanvasCorners() const;
    /// The corners in the world: world units for a world-space canvas; for an overlay canvas,
    /// screen pixels measured from the lower-left corner with y up.
    std::array<Vector2, 4> WorldCorners() const;
    /// The corners in screen pixels (y down), in the order of CanvasCorners; nullopt when not
    /// under a canvas or the canvas is in world space with no camera.
    std::optional<std::array<Vector2, 4>> ScreenCorners() const;
    /// A screen pixel in this rectangle's space; nullopt as for ScreenCorners or a zero scale.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint) const;
    /// Whether a screen pixel falls inside the rectangle (edges included).
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Takes in moves of the transform's local position and writes the position the anchors give;
    /// every read does it, the canvas does it for all its objects before drawing.
    void SyncTransform() const;

private:
    void Changed(Vector2& field, Vector2 value);
    Vector2 AnchorReferencePoint() const;
    CanvasRect ParentRectOrEmpty() const;
    void MarkParentLayoutDirty() const;
    /// What the rectangle looks up on every read, kept while no UI component was made or
    /// destroyed anywhere and the parent stayed the same.
    struct Lookups {
        std::uint64_t Revision = 0;
        const GameObject* Parent = nullptr;
        Canvas* OwnCanvas = nullptr;
        RectTransform* ParentRect = nullptr;
    };
    const Lookups& Looked() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition;
    mutable std::optional<Vector2> _writtenLocalPosition;
    mutable Lookups _looked;
};

} // namespace engine
