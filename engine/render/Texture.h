#pragma once

#include "engine/math/PixelRect.h"
#include "engine/math/PixelSize.h"

#include <cstdint>
#include <memory>
#include <optional>

struct SDL_Texture;

namespace engine {

/// A picture uploaded to a renderer. Owns its SDL texture; if the renderer that made it is gone
/// first, the texture died with it and this object lets go without touching it.
class Texture {
public:
    /// Takes ownership of `texture`, made by the renderer whose lifetime token is `rendererAlive`.
    /// `opaque`: every pixel has full alpha. `shown`: the part holding every pixel that is not clear
    /// (nothing given: all of it).
    Texture(SDL_Texture* texture, PixelSize size, std::weak_ptr<const void> rendererAlive, bool opaque = false,
            std::optional<PixelRect> shown = std::nullopt);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize Size() const { return _size; }
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    /// For engine drawing code only; never null.
    SDL_Texture* Handle() const { return _texture; }
    /// A serial number no other texture of this run has, not even one made later at the same address.
    std::uint64_t Id() const { return _id; }
    /// Whether every pixel has full alpha, so that drawing it unfaded can copy instead of blend.
    bool Opaque() const { return _opaque; }
    /// The smallest part holding every pixel that is not clear: all a plain copy needs to draw.
    const PixelRect& Shown() const { return _shown; }
    /// Whether the renderer that made it is still there.
    bool RendererAlive() const { return !_rendererAlive.expired(); }

private:
    SDL_Texture* _texture;
    PixelSize _size;
    std::uint64_t _id;
    bool _opaque;
    PixelRect _shown;
    std::weak_ptr<const void> _rendererAlive;
};

} // namespace engine
