#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <utility>

namespace engine {

class Renderer2D;

/// White discs and rings with soft (anti-aliased) edges, drawn once per size and tinted when used;
/// the rounded rectangles borrow their corners from them. Bounded: past a few hundred sizes the
/// cache starts over.
class ShapeCache {
public:
    explicit ShapeCache(Renderer2D& renderer);

    /// A disc of `radius` pixels filling a square of 2 × radius; valid until the next call.
    /// nullptr when the texture cannot be made (logged).
    const Texture* Disc(int radius);
    /// A ring of outer `radius` and `thickness` on the same square; a thickness of the radius or more
    /// is a disc.
    const Texture* Ring(int radius, int thickness);

    /// The largest radius drawn; larger ones are drawn at this size and scaled.
    static constexpr int MaxRadius = 1024;

private:
    std::unique_ptr<Texture> Rasterise(int radius, int thickness);

    Renderer2D& _renderer;
    std::map<std::pair<int, int>, std::unique_ptr<Texture>> _textures;
};

} // namespace engine
