#pragma once

#include "engine/math/PixelRect.h"

#include <cstdint>

namespace engine {

/// The smallest part of a 32-bit picture (`rowLength` pixels from one row to the next) holding every
/// pixel whose `alphaMask` bits are not all zero; empty when the whole picture is clear. A picture
/// whose corners all show is taken whole without a look inside.
PixelRect NotClearPart(const std::uint32_t* pixels, int rowLength, int width, int height, std::uint32_t alphaMask);

} // namespace engine
