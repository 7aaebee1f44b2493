#pragma once

#include <cstdint>

/// How the build menu presents an action's price.
enum class PurchaseType : std::int32_t {
    /// The button shows the action's Cost.
    PAY = 0,
    /// The button shows the target's Worth as a refund.
    REDEEM = 1,
};
