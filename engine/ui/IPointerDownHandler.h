#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the finger went down on the handler's object or a child of it. The
/// EventSystem calls it on enabled components of active objects that no non-interactable CanvasGroup covers.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace engine
