#pragma once

#include <limits>

namespace engine {

/// `a + b`, held at the nearest limit of int when the true sum lies beyond it: loaded numbers
/// (a level, a balance) can sit at a limit, and signed overflow would be undefined.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace engine
