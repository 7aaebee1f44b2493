#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/LayoutAlignment.h"
#include "engine/ui/LayoutPadding.h"
#include "engine/ui/UiRevision.h"

#include <utility>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;

/// Places the active children (those with a RectTransform) of its object. A child it places gets
/// its anchors pinned to the group's upper-left corner, keeping its size (a grid also sets the
/// size). Changing the group's settings, a child's size or anchors, or which children are active
/// marks it dirty; the canvas rebuilds dirty groups before it draws or ray-casts, and
/// LayoutRebuilder::ForceRebuildLayoutImmediate rebuilds at once.
class LayoutGroup : public Component {
public:
    LayoutGroup() { UiRevision::Bump(); }
    ~LayoutGroup() override { UiRevision::Bump(); }
    LayoutGroup(const LayoutGroup&) = delete;
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    LayoutPadding Padding() const { return _padding; }
    void SetPadding(LayoutPadding padding);
    LayoutAlignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(LayoutAlignment alignment);

    /// Asks for a rebuild before the next draw.
    void SetDirty() { _dirty = true; }
    /// Dirty, or the children or the group's size changed since the last rebuild.
    bool IsDirty() const;
    /// Places the children now.
    void Rebuild();

protected:
    /// Places `children` (active, with a rect transform) in `inner`: the padded rectangle's size.
    virtual void Arrange(const std::vector<RectTransform*>& children, Vector2 inner) = 0;
    /// Puts `child`'s upper-left corner at `offset` from the padded rectangle's upper-left corner
    /// (x right, y down), anchored there.
    void Place(RectTransform& child, Vector2 offset, Vector2 size) const;
    /// 0, 0.5 or 1: how far across (x) or down (y) the alignment puts things.
    float AlignmentFraction(bool horizontal) const;
    /// Lays the children in one row (horizontal) or column, `spacing` apart, each aligned across.
    void ArrangeInLine(const std::vector<RectTransform*>& children, Vector2 inner, bool horizontal,
                       float spacing) const;
    void OnEnable() override { SetDirty(); }

private:
    std::vector<RectTransform*> LayoutChildren() const;
    /// What a rebuild depends on besides the settings: the group's size and each placed child
    /// (by handle, so a new child that reuses a dead one's memory still counts as new) with its size.
    struct Fingerprint {
        Vector2 GroupSize;
        std::vector<std::pair<Weak<RectTransform>, Vector2>> Children;
        bool SameAs(const Fingerprint& other) const;
    };
    Fingerprint TakeFingerprint() const;

    LayoutPadding _padding;
    LayoutAlignment _alignment = LayoutAlignment::UpperLeft;
    bool _dirty = true;
    Fingerprint _lastFingerprint;
};

} // namespace engine
