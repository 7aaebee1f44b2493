#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the finger that went down on this object lifted (wherever it is
/// now). The EventSystem calls it on enabled components of active objects that no non-interactable
/// CanvasGroup covers.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace engine
