#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the finger that went down here moved beyond the drag threshold. The
/// EventSystem calls it on enabled components of active objects that no non-interactable CanvasGroup covers.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
