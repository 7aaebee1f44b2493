#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the dragging finger moved (after OnBeginDrag). The EventSystem
/// calls it on enabled components of active objects that no non-interactable CanvasGroup covers.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
