#pragma once

#include "engine/math/PixelSize.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Surface;

namespace engine {

class Renderer2D;

/// The game's sprites: `<folder>/<name>.svg` (else `<name>.png`), read through SDL_image, drawn once
/// per (name, size). A sprite that is missing or unreadable logs one error and is drawn as a magenta
/// and black checkerboard, so it shows without stopping the game. Textures belong to the cache: one
/// not asked for in EvictAfterFrames frames is dropped at an EndFrame, and so are the least recently
/// used while all of them hold more than PixelBudget pixels; a reference stays valid until then.
class TextureCache {
public:
    /// Uploads through `renderer`, which must outlive the cache.
    TextureCache(Renderer2D& renderer, std::filesystem::path folder);
    /// Draws the frame the renderer waits with first (if the renderer is still there), since it may
    /// show these textures.
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The sprite at the size its file gives.
    const Texture& Get(std::string_view name);
    /// The sprite rasterised to fit inside `size` with its shape kept (an SVG is drawn at that size,
    /// a PNG keeps its own). A zero width or height follows from the other.
    const Texture& Get(std::string_view name, PixelSize size);
    /// The sprite to draw over `drawSize` pixels: rasterised at that size (its shape kept), so it is
    /// drawn pixel for pixel. While the drawn size keeps changing (`changing`: zoom, scale tweens)
    /// it comes from a coarse bucket instead, its longer side the next of a few steps per doubling
    /// at or above the drawn one, at most 2048, so a growing sprite does not make a new raster
    /// every frame.
    const Texture& GetForDrawSize(std::string_view name, PixelSize drawSize, bool changing = false);
    /// The sprite's shape in plain white, its alpha kept, at the size GetForDrawSize picks: drawn over
    /// the sprite with some alpha it blends the sprite toward white (a hit flash).
    const Texture& GetSilhouetteForDrawSize(std::string_view name, PixelSize drawSize, bool changing = false);
    /// Whether `name` resolved to a real picture (false for the placeholder).
    bool IsLoaded(std::string_view name, PixelSize size = {});

    const std::filesystem::path& Folder() const { return _folder; }
    /// The checkerboard drawn for missing sprites.
    const Texture& Placeholder() const { return *_placeholder; }

    /// A frame was recorded: drops the textures not asked for in a while. Never one the last frame
    /// asked for, so the frame the renderer may still have to draw keeps its textures.
    void EndFrame();
    /// How many textures the cache holds now (failed sprites included).
    std::size_t Count() const { return _textures.size(); }

    static constexpr std::uint64_t EvictAfterFrames = 600;
    static constexpr std::int64_t PixelBudget = std::int64_t{8} << 20;

private:
    using Key = std::tuple<std::string, int, int, bool>;
    struct Entry {
        std::unique_ptr<Texture> Drawn;
        std::uint64_t LastFrame = 0;
    };

    const Texture* Find(std::string_view name, PixelSize size, bool silhouette = false);
    void Evict();
    void DropLeastRecentWhileOverBudget();
    std::int64_t PixelsHeld() const;
    std::unique_ptr<Texture> Load(const std::string& name, PixelSize size, bool silhouette);
    SDL_Surface* LoadSurface(const std::string& name, PixelSize size);
    std::unique_ptr<Texture> Fail(const std::string& name, const std::string& reason);

    Renderer2D& _renderer;
    std::filesystem::path _folder;
    std::unique_ptr<Texture> _placeholder;
    std::map<Key, Entry, std::less<>> _textures;
    std::set<std::string> _reported;
    std::uint64_t _frame = 0;
    std::uint64_t _lastEviction = 0;
};

} // namespace engine
