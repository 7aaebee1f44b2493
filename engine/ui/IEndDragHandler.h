#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the dragging finger lifted. The EventSystem calls it on enabled
/// components of active objects that no non-interactable CanvasGroup covers.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
