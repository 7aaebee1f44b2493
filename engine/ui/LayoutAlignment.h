#pragma once

namespace engine {

/// Where a layout group puts its block of children inside its padded rectangle, and where each
/// child sits across the line it is on.
enum class LayoutAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace engine
