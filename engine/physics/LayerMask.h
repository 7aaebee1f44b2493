#pragma once

#include <cstdint>

namespace engine {

/// Which object layers (0 to 31) a physics query looks at: bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;

/// The mask of one layer; empty for a layer outside 0 to 31.
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

} // namespace engine
