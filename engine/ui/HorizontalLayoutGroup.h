#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays its children left to right in one row, Spacing apart, each at its own size; the row as a
/// whole and each child across it follow ChildAlignment.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vector2 inner) override;

private:
    float _spacing = 0;
};

} // namespace engine
