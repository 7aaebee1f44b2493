/*
 * Arranges children in one row by handing its own spacing to the base class's ArrangeInLine.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

void HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 inner) {
    ArrangeInLine(children, inner, true, _spacing);
}

} // namespace engine
