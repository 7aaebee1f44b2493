#pragma once

#include "engine/math/PixelSize.h"

namespace engine {

/// Tells a drawn size that stands still from one that keeps changing (a growing title, a punch), so
/// a renderer asks for a sprite at its exact size only once the size has settled, and from coarse
/// buckets meanwhile instead of a new raster every frame.
class DrawSizeHistory {
public:
    /// Notes the size drawn this frame; true while it is changing: it differs from the size of any
    /// of the last SettleFrames draws. The first size seen counts as settled.
    bool Changing(PixelSize drawSize);

    static constexpr int SettleFrames = 12;

private:
    PixelSize _last{-1, -1};
    int _stillFrames = SettleFrames;
};

} // namespace engine
