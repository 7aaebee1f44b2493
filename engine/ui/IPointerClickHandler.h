#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that wants to know when the finger went down and up again over this object without a drag.
/// The EventSystem calls it on enabled components of active objects that no non-interactable CanvasGroup
/// covers.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace engine
