#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays its children top to bottom in one column, Spacing apart, each at its own size; the column as a
/// whole and each child across it follow ChildAlignment.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vector2 inner) override;

private:
    float _spacing = 0;
};

} // namespace engine
