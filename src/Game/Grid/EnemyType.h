#pragma once

#include <cstdint>

/// Flags an attacker's mask is tested against: an enemy is taken when (its type AND the mask)
/// equals its type, so None passes every mask and Ground | Air needs both flags.
enum class EnemyType : std::int32_t { None = 0, Ground = 1, Air = 2 };

constexpr EnemyType operator|(EnemyType a, EnemyType b) {
    return static_cast<EnemyType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr EnemyType operator&(EnemyType a, EnemyType b) {
    return static_cast<EnemyType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
/// Whether an attacker with `mask` may hit an enemy of `type`.
constexpr bool MaskTakes(EnemyType mask, EnemyType type) { return (type & mask) == type; }
