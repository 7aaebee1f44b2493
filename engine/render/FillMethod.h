#pragma once

namespace engine {

/// Which way a partly filled image grows as its fill amount rises.
enum class FillMethod { Horizontal, Vertical, Radial360 };

} // namespace engine
