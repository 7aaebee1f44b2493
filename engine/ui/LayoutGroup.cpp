/*
 * Holds what the layout groups share: noticing that a layout is out of date, and turning offsets
 * into rect transform values. Rebuild hands the active children and the padded size to the
 * subclass's Arrange, which positions them through Place, directly or by way of ArrangeInLine.
 * Rebuild then keeps a fingerprint, and IsDirty compares it with a fresh one, so a changed size is
 * noticed even when SetDirty was not called.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(LayoutPadding padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(LayoutAlignment alignment) {
    _alignment = alignment;
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (auto& child : GetGameObject().Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    return children;
}

LayoutGroup::Fingerprint LayoutGroup::TakeFingerprint() const {
    Fingerprint print{RectTransform::Of(GetGameObject()).Size(), {}};
    for (RectTransform* child : LayoutChildren())
        print.Children.emplace_back(child->GetWeakAs<RectTransform>(), child->Size());
    return print;
}

bool LayoutGroup::Fingerprint::SameAs(const Fingerprint& other) const {
    if (GroupSize != other.GroupSize || Children.size() != other.Children.size()) return false;
    for (std::size_t i = 0; i < Children.size(); ++i) {
        const auto& a = Children[i].first.Token();
        const auto& b = other.Children[i].first.Token();
        // Two tokens that do not order before each other share one owner; this compares identity
        // without needing the child to be alive.
        if (a.owner_before(b) || b.owner_before(a) || Children[i].second != other.Children[i].second) return false;
    }
    return true;
}

bool LayoutGroup::IsDirty() const { return _dirty || !TakeFingerprint().SameAs(_lastFingerprint); }

void LayoutGroup::Rebuild() {
    Vector2 size = RectTransform::Of(GetGameObject()).Size();
    Vector2 inner{size.x - _padding.Left - _padding.Right, size.y - _padding.Top - _padding.Bottom};
    Arrange(LayoutChildren(), inner);
    // Cleared only after Arrange, because placing a child can mark this very group dirty through
    // the child's setters. The fingerprint is also taken last, so that it holds the sizes Arrange
    // has set.
    _dirty = false;
    _lastFingerprint = TakeFingerprint();
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) const {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    Vector2 pivot = child.Pivot();
    // The anchors sit at the upper-left corner and y points up, so going down is negative. Padding
    // 10, offset 0, size 100 and pivot 0.5 give (60, -60).
    child.SetAnchoredPosition(
        {_padding.Left + offset.x + pivot.x * size.x, -(_padding.Top + offset.y + (1 - pivot.y) * size.y)});
}

float LayoutGroup::AlignmentFraction(bool horizontal) const {
    // Relies on the enum listing three columns per row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5
    // across and 7 / 3 = 2 gives 1 down.
    int index = static_cast<int>(_alignment);
    int step = horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

void LayoutGroup::ArrangeInLine(const std::vector<RectTransform*>& children, Vector2 inner, bool horizontal,
                                float spacing) const {
    float length = 0;
    for (RectTransform* child : children) length += horizontal ? child->Size().x : child->Size().y;
    if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);
    // Negative when the children are longer than the space: 400 in 300, centred, starts at -50 and
    // overhangs both ends equally.
    float along = ((horizontal ? inner.x : inner.y) - length) * AlignmentFraction(horizontal);
    float acrossFraction = AlignmentFraction(!horizontal);
    for (RectTransform* child : children) {
        // Measured before Place pins the anchors, so a stretched child keeps its present size as a
        // fixed one.
        Vector2 size = child->Size();
        if (horizontal) {
            Place(*child, {along, (inner.y - size.y) * acrossFraction}, size);
            along += size.x + spacing;
        } else {
            Place(*child, {(inner.x - size.x) * acrossFraction, along}, size);
            along += size.y + spacing;
        }
    }
}

} // namespace engine
