#pragma once

namespace engine {

/// Space a layout group keeps free inside its rectangle's edges, in canvas units.
struct LayoutPadding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    constexpr bool operator==(const LayoutPadding&) const = default;
};

} // namespace engine
