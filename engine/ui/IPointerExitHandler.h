#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the finger left this object and its children, or lifted while over
/// them. The EventSystem calls it on enabled components of active objects that no non-interactable
/// CanvasGroup covers.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

} // namespace engine
