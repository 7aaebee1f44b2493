#pragma once

#include <cstdint>

/// A 128-bit digest of a saved state's values. Only ever compared for equality; the default value
/// is all zero bits.
struct Hash128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    /// Equal when both halves are equal.
    friend bool operator==(const Hash128&, const Hash128&) = default;
};
