#pragma once

namespace engine {

/// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and the
/// edge whose middle the sweep starts from for radial fills.
enum class FillOrigin { Left, Right, Bottom, Top };

} // namespace engine
