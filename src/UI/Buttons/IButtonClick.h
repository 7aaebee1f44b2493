#pragma once

#include "engine/events/Event.h"

/// A click source: what code that needs only "the button was clicked" takes (the scene navigation
/// buttons, the page navigator). The animated button is its implementation.
class IButtonClick {
public:
    virtual ~IButtonClick() = default;
    /// Raised once per click, handlers in subscription order.
    virtual engine::Event<>& OnClick() = 0;
};
