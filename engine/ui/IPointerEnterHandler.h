#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the finger came over this object or a child of it. The EventSystem
/// calls it on enabled components of active objects that no non-interactable CanvasGroup covers.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

} // namespace engine
