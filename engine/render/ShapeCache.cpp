/*
 * Draws white circles whose alpha fades over one pixel at each edge and keeps the textures by
 * (radius, thickness). Disc is Ring with thickness 0, so both share one set of entries, and Ring
 * brings its arguments into range before it looks them up or calls Rasterise.
 */
#include "engine/render/ShapeCache.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t Capacity = 256;

// Falls from 1 to 0 over the one pixel centred on the edge: for radius 10, a distance of 9.5 gives
// 1, 10 gives 0.5 and 10.5 gives 0.
float Coverage(float edgeRadius, float distance) { return std::clamp(edgeRadius - distance + 0.5f, 0.0f, 1.0f); }

} // namespace

ShapeCache::ShapeCache(Renderer2D& renderer) : _renderer(renderer) {}

const Texture* ShapeCache::Disc(int radius) { return Ring(radius, 0); }

const Texture* ShapeCache::Ring(int radius, int thickness) {
    radius = std::clamp(radius, 1, MaxRadius);
    if (thickness >= radius) thickness = 0;
    thickness = std::max(thickness, 0);
    auto key = std::make_pair(radius, thickness);
    if (auto found = _textures.find(key); found != _textures.end()) return found->second.get();
    if (_textures.size() >= Capacity) _textures.clear();
    // A failed raster is stored as nullptr too, so it is not tried again until the map is cleared.
    return (_textures[key] = Rasterise(radius, thickness)).get();
}

std::unique_ptr<Texture> ShapeCache::Rasterise(int radius, int thickness) {
    int side = radius * 2;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::ErrorF("Could not draw a circle of radius {}: {}", radius, SDL_GetError());
        return nullptr;
    }
    float outer = static_cast<float>(radius);
    // -1 marks a disc: with thickness 0 the inner radius would equal the outer one and the
    // subtraction below would clear every pixel.
    float inner = thickness > 0 ? static_cast<float>(radius - thickness) : -1.0f;
    SDL_LockSurface(surface);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < side; ++x) {
            float distance = std::hypot(x + 0.5f - outer, y + 0.5f - outer);
            float coverage = Coverage(outer, distance) - (inner >= 0 ? Coverage(inner, distance) : 0.0f);
            std::uint8_t* texel = row + x * 4;
            texel[0] = texel[1] = texel[2] = 255;
            texel[3] = static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
        }
    }
    SDL_UnlockSurface(surface);
    auto texture = _renderer.CreateTexture(surface, true);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace engine
