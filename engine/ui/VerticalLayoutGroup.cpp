/*
 * Arranges the children through the inherited ArrangeInLine, and marks the layout dirty whenever
 * the spacing is set.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

void VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 inner) {
    ArrangeInLine(children, inner, false, _spacing);
}

} // namespace engine
