#pragma once

#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

/// A scroll view that glides its content to the nearest item once it has come to rest on a new
/// one. While a glide runs no other item is chosen.
class ScrollSnap : public engine::ScrollRect {
public:
    /// Scroll settings: how fast the glide closes the gap (fraction of it per second).
    float snapSpeed = 10;
    bool enableSnapping = true;
    bool isSnapping = false;
    /// The item snapped to last; 0 at the start.
    int currentIndex = 0;
    /// Every rectangle of this object and below, itself, its viewport and content included,
    /// gathered once before the first frame: these are the items the list snaps to.
    std::vector<engine::Weak<engine::RectTransform>> childElements;

protected:
    void OnStart() override;
    /// The scroll view's own step, then the choice of the nearest item.
    void LateUpdate() override;
    /// Deactivation stops a running glide; without this the list would never snap again.
    void OnDisable() override;

private:
    /// The first item whose place is strictly closest to the content's position.
    int ClosestElement(const engine::RectTransform& content) const;
    engine::Routine SnapTo(int index);
};
