#pragma once

#include "engine/math/PixelSize.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

struct SDL_Renderer;

namespace engine {

/// Pictures turned by a whole angle step and mirrored, drawn once per (picture, size, step, mirror)
/// into a texture of their turned bounds, so a turned sprite is drawn with a plain copy instead of
/// being turned again every frame (SDL's software renderer turns a sprite at a cost of a stretch and
/// a rotation each time). Steps are fine enough that no corner of the picture lands more than half a
/// pixel from where the exact angle would put it. Bounded: past PixelBudget the half used least
/// recently is dropped, and a turned picture not drawn in EvictAfterFrames frames is dropped at
/// EndFrame.
class RotatedTextureCache {
public:
    /// A picture turned: its texture (whose Shown part is all there is to draw) and the point in it
    /// where the middle of the unturned destination lies.
    struct Turned {
        const Texture* Drawn = nullptr;
        Vector2 Middle;
        /// Drawn just now, into a texture of its own: the renderer's target is back but its clip
        /// rectangle is gone.
        bool Rasterised = false;
    };

    /// Draws through `renderer` with `rendererAlive` as the textures' lifetime token.
    RotatedTextureCache(SDL_Renderer* renderer, std::weak_ptr<const void> rendererAlive);

    /// How many steps a whole turn of a picture of `size` is cut into.
    static int StepsPerTurn(PixelSize size);
    /// `degrees` counter-clockwise snapped to a step of a picture of `size`, within [0, steps).
    static int StepOf(PixelSize size, float degrees);
    static float DegreesOfStep(PixelSize size, int step);

    /// `source` drawn over `size` pixels, turned counter-clockwise by `step` and mirrored as asked.
    /// Valid until the next call. Drawn of nullptr when the texture cannot be made (logged).
    Turned Get(const Texture& source, PixelSize size, int step, bool flipX, bool flipY);

    /// A frame was drawn: drops the turned pictures not drawn in a while.
    void EndFrame();
    std::size_t Count() const { return _entries.size(); }

    static constexpr std::int64_t PixelBudget = std::int64_t{4} << 20;
    static constexpr std::uint64_t EvictAfterFrames = 600;

private:
    using Key = std::tuple<std::uint64_t, int, int, int, bool, bool>;
    struct Entry {
        std::unique_ptr<Texture> Drawn;
        Vector2 Middle;
        std::uint64_t LastUse = 0;
        std::uint64_t LastFrame = 0;
    };

    Entry Rasterise(const Texture& source, PixelSize size, int step, bool flipX, bool flipY);
    /// The smallest part of the render target (`width` × `height`) holding every pixel not clear.
    PixelRect ShownPart(int width, int height) const;
    void MakeRoomFor(std::int64_t pixels);

    SDL_Renderer* _renderer;
    std::weak_ptr<const void> _rendererAlive;
    std::map<Key, Entry> _entries;
    std::int64_t _pixelsHeld = 0;
    std::uint64_t _uses = 0;
    std::uint64_t _frame = 0;
};

} // namespace engine
