#pragma once

#include <cstddef>

namespace engine {

/// The application gained or lost focus, at a place among the frame's touches.
struct FocusChange {
    bool HasFocus = true;
    /// How many of the frame's touches happened before the change.
    std::size_t TouchesBefore = 0;

    constexpr bool operator==(const FocusChange&) const = default;
};

} // namespace engine
