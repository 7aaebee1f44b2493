#pragma once

#include "engine/math/PixelSize.h"
#include "engine/render/Texture.h"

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
/// per (name, size) and kept for the cache's life. A sprite that is missing or unreadable logs one
/// error and is drawn as a magenta and black checkerboard, so it shows without stopping the game.
/// Textures belong to the cache; a reference stays valid as long as the cache.
class TextureCache {
public:
    /// Uploads through `renderer`, which must outlive the cache.
    TextureCache(Renderer2D& renderer, std::filesystem::path folder);

    /// The sprite at the size its file gives.
    const Texture& Get(std::string_view name);
    /// The sprite rasterised to fit inside `size` with its shape kept (an SVG is drawn at that size,
    /// a PNG keeps its own). A zero width or height follows from the other.
    const Texture& Get(std::string_view name, PixelSize size);
    /// For sprites whose drawn size keeps changing (zoom, scale tweens): the sprite with its longer
    /// side the next power of two at or above the longer side of `drawSize`, at most 2048, so only a
    /// handful of sizes are ever made.
    const Texture& GetForDrawSize(std::string_view name, PixelSize drawSize);
    /// The sprite's shape in plain white, its alpha kept, at the size GetForDrawSize picks: drawn over
    /// the sprite with some alpha it blends the sprite toward white (a hit flash).
    const Texture& GetSilhouetteForDrawSize(std::string_view name, PixelSize drawSize);
    /// Whether `name` resolved to a real picture (false for the placeholder).
    bool IsLoaded(std::string_view name, PixelSize size = {});

    const std::filesystem::path& Folder() const { return _folder; }
    /// The checkerboard drawn for missing sprites.
    const Texture& Placeholder() const { return *_placeholder; }

private:
    using Key = std::tuple<std::string, int, int>;

    const Texture* Find(std::string_view name, PixelSize size);
    std::unique_ptr<Texture> Load(const std::string& name, PixelSize size, bool silhouette);
    SDL_Surface* LoadSurface(const std::string& name, PixelSize size);
    std::unique_ptr<Texture> Fail(const std::string& name, const std::string& reason);

    Renderer2D& _renderer;
    std::filesystem::path _folder;
    std::unique_ptr<Texture> _placeholder;
    std::map<Key, std::unique_ptr<Texture>> _textures;
    std::map<Key, std::unique_ptr<Texture>> _silhouettes;
    std::set<std::string> _reported;
};

} // namespace engine
