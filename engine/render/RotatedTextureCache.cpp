#include "engine/render/RotatedTextureCache.h"

#include "engine/log/Log.h"
#include "engine/render/LeastRecentHalf.h"
#include "engine/render/NotClearPart.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Rows and columns of clear pixels around a turned picture, so its smoothed edges are never cut.
constexpr int Margin = 2;
constexpr std::uint64_t FramesBetweenSweeps = 60;

std::int64_t PixelsOf(const Texture& texture) { return std::int64_t{texture.Width()} * texture.Height(); }

} // namespace

RotatedTextureCache::RotatedTextureCache(SDL_Renderer* renderer, std::weak_ptr<const void> rendererAlive)
    : _renderer(renderer), _rendererAlive(std::move(rendererAlive)) {}

int RotatedTextureCache::StepsPerTurn(PixelSize size) {
    // One step moves a corner by at most a pixel along its circle, so snapping moves it at most half.
    // A multiple of eight keeps quarter turns exact: SDL turns those without smoothing the edges.
    double reach = 0.5 * std::hypot(size.width, size.height);
    int steps = static_cast<int>(std::ceil(2 * std::numbers::pi * reach));
    return std::max(8, (steps + 7) / 8 * 8);
}

int RotatedTextureCache::StepOf(PixelSize size, float degrees) {
    int steps = StepsPerTurn(size);
    double turns = std::fmod(static_cast<double>(degrees) / 360.0, 1.0);
    if (turns < 0) turns += 1;
    return static_cast<int>(std::lround(turns * steps)) % steps;
}

float RotatedTextureCache::DegreesOfStep(PixelSize size, int step) {
    return static_cast<float>(360.0 * step / StepsPerTurn(size));
}

RotatedTextureCache::Turned RotatedTextureCache::Get(const Texture& source, PixelSize size, int step, bool flipX,
                                                     bool flipY) {
    Key key{source.Id(), size.width, size.height, step, flipX, flipY};
    auto found = _entries.find(key);
    bool rasterised = false;
    if (found == _entries.end()) {
        Entry drawn = Rasterise(source, size, step, flipX, flipY);
        rasterised = true;
        if (!drawn.Drawn) return {.Rasterised = true};
        MakeRoomFor(PixelsOf(*drawn.Drawn));
        _pixelsHeld += PixelsOf(*drawn.Drawn);
        found = _entries.emplace(key, std::move(drawn)).first;
    }
    found->second.LastUse = ++_uses;
    found->second.LastFrame = _frame;
    return {found->second.Drawn.get(), found->second.Middle, rasterised};
}

RotatedTextureCache::Entry RotatedTextureCache::Rasterise(const Texture& source, PixelSize size, int step, bool flipX,
                                                          bool flipY) {
    const double degrees = DegreesOfStep(size, step);
    const double radians = degrees * std::numbers::pi / 180.0;
    const double across = std::abs(std::cos(radians)), along = std::abs(std::sin(radians));
    const int width = static_cast<int>(std::ceil(size.width * across + size.height * along)) + 2 * Margin;
    const int height = static_cast<int>(std::ceil(size.width * along + size.height * across)) + 2 * Margin;
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        Log::ErrorF("Could not make a turned picture of {}x{} pixels: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);

    SDL_Texture* before = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Copied, not blended, onto the clear texture: blending would darken the smoothed edges once
    // here and again when the turned picture is blended into the frame.
    SDL_SetTextureBlendMode(source.Handle(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source.Handle(), 255, 255, 255);
    SDL_SetTextureAlphaMod(source.Handle(), 255);
    const int left = (width - size.width) / 2, top = (height - size.height) / 2;
    const SDL_Rect place{left, top, size.width, size.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on screen; the engine turns counter-clockwise.
    SDL_RenderCopyEx(_renderer, source.Handle(), nullptr, &place, -degrees, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(source.Handle(), SDL_BLENDMODE_BLEND);
    const PixelRect shown = ShownPart(width, height);
    SDL_SetRenderTarget(_renderer, before);

    Entry entry;
    entry.Drawn = std::make_unique<Texture>(target, PixelSize{width, height}, _rendererAlive, false, shown);
    entry.Middle = {static_cast<float>(left) + 0.5f * static_cast<float>(size.width),
                    static_cast<float>(top) + 0.5f * static_cast<float>(size.height)};
    return entry;
}

PixelRect RotatedTextureCache::ShownPart(int width, int height) const {
    // Every frame blends each pixel of the part drawn, clear ones too: reading the turned picture
    // back once to leave its clear border out pays for itself within a few frames.
    const SDL_Rect whole{0, 0, width, height};
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    if (SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        return {0, 0, width, height};
    return NotClearPart(pixels.data(), width, width, height, 0xff000000u);
}

void RotatedTextureCache::MakeRoomFor(std::int64_t pixels) {
    while (!_entries.empty() && _pixelsHeld + pixels > PixelBudget) {
        std::size_t before = _entries.size();
        DropLeastRecentHalf(_entries);
        if (_entries.size() == before) _entries.clear();
        _pixelsHeld = 0;
        for (const auto& item : _entries) _pixelsHeld += PixelsOf(*item.second.Drawn);
    }
}

void RotatedTextureCache::EndFrame() {
    if (++_frame % FramesBetweenSweeps != 0) return;
    std::erase_if(_entries, [this](const auto& item) {
        if (_frame - item.second.LastFrame <= EvictAfterFrames) return false;
        _pixelsHeld -= PixelsOf(*item.second.Drawn);
        return true;
    });
}

} // namespace engine
