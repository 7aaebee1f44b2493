#pragma once

namespace engine {

/// How many pixels of each screen edge a notch, camera hole or rounded corner takes away.
struct SafeAreaInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool operator==(const SafeAreaInsets&) const = default;
};

} // namespace engine
