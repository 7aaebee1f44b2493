#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerClickHandler.h"

/// Put on a UI element so that clicks on it end there and reach nothing behind it.
class InteractableBlocker : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};
