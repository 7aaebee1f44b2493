#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawOp.h"
#include "engine/render/ImageFill.h"
#include "engine/render/TextStyle.h"
#include "engine/render/TextureDrawOptions.h"

#include <cstdint>

namespace engine {

class Texture;

/// One drawing call of a frame as plain values, so that two frames compare field by field: the
/// same list draws the same pixels. Only the fields its call uses are set.
struct DrawCommand {
    DrawOp Op = DrawOp::Clear;
    /// The texture drawn, and its serial number: an address can be reused by a later texture,
    /// the serial number never is.
    const Texture* Picture = nullptr;
    std::uint64_t PictureId = 0;
    /// The rectangle, box or destination; a circle's centre in x and y.
    Rect Area;
    float Radius = 0;
    /// A border's thickness or a line's width.
    float Width = 0;
    float TileLength = 0;
    float Offset = 0;
    Color First;
    Color Second;
    TextureDrawOptions Options;
    ImageFill Fill;
    TextStyle Style;
    /// The command's points or text in its list's arenas.
    std::uint32_t DataStart = 0;
    std::uint32_t DataSize = 0;

    bool operator==(const DrawCommand&) const = default;
};

} // namespace engine
