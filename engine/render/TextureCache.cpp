/*
 * Loads sprites from a folder as textures, one per name, size and colouring, and falls back to a
 * checkerboard when a sprite cannot be loaded. The getters go through Find, which loads on a miss
 * and stamps the entry with the current frame; those given a draw size first turn it into a raster
 * size. Failures are kept as entries without a texture, so a bad sprite is not read again for the
 * same key. EndFrame has to follow each frame: it advances the counter the stamps are compared
 * with and, at intervals, drops old textures.
 */
#include "engine/render/TextureCache.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

constexpr int PlaceholderSize = 32;
constexpr int PlaceholderSquare = 8;
constexpr int LargestDrawSize = 2048;

SDL_Surface* DrawCheckerboard() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, PlaceholderSize, PlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < PlaceholderSize; y += PlaceholderSquare) {
        for (int x = 0; x < PlaceholderSize; x += PlaceholderSquare) {
            SDL_Rect square{x, y, PlaceholderSquare, PlaceholderSquare};
            // Neighbouring squares differ by one in this sum, which makes the colours alternate:
            // (8, 0) gives 1 and is black, (8, 8) gives 2 and is magenta.
            bool even = ((x + y) / PlaceholderSquare) % 2 == 0;
            SDL_FillRect(surface, &square, even ? magenta : black);
        }
    }
    return surface;
}

/// Sprites are plain file names inside the sprite folder; anything that could reach outside it is refused.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return false;
    return name != "." && name != "..";
}

// A changing size snaps up to one of four steps per doubling: never more than a fifth larger than
// drawn, and a sprite growing from nothing to full screen makes a few dozen rasters at most.
constexpr int BucketStepsPerDoubling = 4;
// Textures dropped at most this often, so a frame that changes nothing stays cheap.
constexpr std::uint64_t FramesBetweenEvictions = 60;

PixelSize ChangingSizeBucket(PixelSize drawSize) {
    // Only the longer side counts, so 100 × 40 and 100 × 90 share a bucket. The lower limit of 1
    // keeps the logarithm defined.
    int longer = std::clamp(std::max(drawSize.width, drawSize.height), 1, LargestDrawSize);
    // For 100 pixels, log2 times 4 is about 26.6, which rounds up to 27 steps, and 2^(27/4) gives
    // a bucket of 108. The small subtraction keeps a size already on a step, such as 64, from
    // being pushed to the next one by rounding error.
    double steps = std::ceil(std::log2(static_cast<double>(longer)) * BucketStepsPerDoubling - 1e-9);
    int bucket = std::min(LargestDrawSize, static_cast<int>(std::ceil(std::exp2(steps / BucketStepsPerDoubling))));
    return {bucket, bucket};
}

PixelSize RasterSize(PixelSize drawSize, bool changing) {
    if (changing) return ChangingSizeBucket(drawSize);
    // At least 1 per side, because a size of 0 × 0 means the picture's own size to LoadSurface.
    return {std::clamp(drawSize.width, 1, LargestDrawSize), std::clamp(drawSize.height, 1, LargestDrawSize)};
}

/// Keeps every pixel's alpha and makes its colour white.
SDL_Surface* Whiten(SDL_Surface* picture) {
    // The conversion guarantees four bytes per pixel with alpha last, whatever the picture's
    // format was; the loop below relies on that.
    SDL_Surface* white = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (!white) return nullptr;
    SDL_LockSurface(white);
    for (int y = 0; y < white->h; ++y) {
        auto* row = static_cast<Uint8*>(white->pixels) + static_cast<std::ptrdiff_t>(y) * white->pitch;
        for (int x = 0; x < white->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
    }
    SDL_UnlockSurface(white);
    return white;
}

} // namespace

TextureCache::TextureCache(Renderer2D& renderer, std::filesystem::path folder)
    : _renderer(renderer), _folder(std::move(folder)) {
    SDL_Surface* checkerboard = DrawCheckerboard();
    if (checkerboard) {
        _placeholder = _renderer.CreateTexture(checkerboard, false);
        SDL_FreeSurface(checkerboard);
    }
    // Failed lookups return a reference to the placeholder and the destructor reads it without a
    // test, so the cache cannot exist without one.
    if (!_placeholder)
        throw std::runtime_error(std::string("Could not make the missing-sprite picture: ") + SDL_GetError());
}

TextureCache::~TextureCache() {
    // A cache may outlive its renderer; then there is no frame left to draw.
    if (_placeholder->RendererAlive()) _renderer.WantFrame();
}

const Texture& TextureCache::Get(std::string_view name) { return Get(name, {}); }

const Texture& TextureCache::Get(std::string_view name, PixelSize size) {
    const Texture* found = Find(name, size);
    return found ? *found : *_placeholder;
}

const Texture& TextureCache::GetForDrawSize(std::string_view name, PixelSize drawSize, bool changing) {
    return Get(name, RasterSize(drawSize, changing));
}

const Texture& TextureCache::GetSilhouetteForDrawSize(std::string_view name, PixelSize drawSize, bool changing) {
    const Texture* found = Find(name, RasterSize(drawSize, changing), true);
    return found ? *found : *_placeholder;
}

// Loads the sprite if this size was not asked for before, so the call can read a file and log an
// error.
bool TextureCache::IsLoaded(std::string_view name, PixelSize size) { return Find(name, size) != nullptr; }

const Texture* TextureCache::Find(std::string_view name, PixelSize size, bool silhouette) {
    // Negative sides become 0, so they share the entry of the unsized picture.
    size = {std::max(size.width, 0), std::max(size.height, 0)};
    auto found = _textures.find(std::tuple{name, size.width, size.height, silhouette});
    if (found == _textures.end()) {
        std::string owned(name);
        Entry entry{Load(owned, size, silhouette), _frame};
        found = _textures.emplace(Key{std::move(owned), size.width, size.height, silhouette}, std::move(entry)).first;
    }
    // Stamped on hits and misses alike; eviction judges age by this alone.
    found->second.LastFrame = _frame;
    return found->second.Drawn.get();
}

void TextureCache::EndFrame() {
    ++_frame;
    // Between two evictions the textures held may pass PixelBudget.
    if (_frame - _lastEviction < FramesBetweenEvictions) return;
    _lastEviction = _frame;
    Evict();
}

void TextureCache::Evict() {
    // Failed sprites stay, so their error is not logged again; they hold no texture.
    std::erase_if(_textures, [this](const auto& item) {
        return item.second.Drawn && _frame - item.second.LastFrame > EvictAfterFrames;
    });
    DropLeastRecentWhileOverBudget();
}

void TextureCache::DropLeastRecentWhileOverBudget() {
    // EndFrame has already advanced the counter, so a texture drawn in the frame just ended is one
    // behind it: with _frame at 120, those stamped 119 stay and those stamped 118 may go.
    std::int64_t held = PixelsHeld();
    while (held > PixelBudget) {
        auto oldest = _textures.end();
        for (auto it = _textures.begin(); it != _textures.end(); ++it) {
            // What the last frame drew stays, even over the budget.
            if (!it->second.Drawn || it->second.LastFrame + 1 >= _frame) continue;
            if (oldest == _textures.end() || it->second.LastFrame < oldest->second.LastFrame) oldest = it;
        }
        // Everything left was just drawn or holds no texture. Without this return the loop would
        // not end while over the budget.
        if (oldest == _textures.end()) return;
        held -= static_cast<std::int64_t>(oldest->second.Drawn->Width()) * oldest->second.Drawn->Height();
        _textures.erase(oldest);
    }
}

std::int64_t TextureCache::PixelsHeld() const {
    std::int64_t pixels = 0;
    for (const auto& [key, entry] : _textures)
        if (entry.Drawn) pixels += static_cast<std::int64_t>(entry.Drawn->Width()) * entry.Drawn->Height();
    return pixels;
}

std::unique_ptr<Texture> TextureCache::Load(const std::string& name, PixelSize size, bool silhouette) {
    SDL_Surface* surface = LoadSurface(name, size);
    if (!surface) return nullptr;
    if (silhouette) {
        SDL_Surface* white = Whiten(surface);
        // The original is done with whether or not the whitening worked, so one surface at most is
        // left to free below.
        SDL_FreeSurface(surface);
        if (!white) return Fail(name, SDL_GetError());
        surface = white;
    }
    auto texture = _renderer.CreateTexture(surface, true);
    SDL_FreeSurface(surface);
    if (!texture) return Fail(name, "it could not be uploaded");
    return texture;
}

SDL_Surface* TextureCache::LoadSurface(const std::string& name, PixelSize size) {
    if (!IsPlainName(name)) {
        Fail(name, "a sprite name is a file name without folders");
        return nullptr;
    }
    std::filesystem::path svg = _folder / (name + ".svg");
    std::filesystem::path png = _folder / (name + ".png");
    std::error_code error;
    // An SVG wins over a PNG of the same name. The error_code overload reports a path that cannot
    // be examined as not a file instead of throwing.
    bool isSvg = std::filesystem::is_regular_file(svg, error);
    if (!isSvg && !std::filesystem::is_regular_file(png, error)) {
        Fail(name, fmt::format("no {0}.svg or {0}.png in {1}", name, _folder.string()));
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    // Only an SVG is rasterised to the requested size; a PNG, or an SVG asked for at 0 × 0, is
    // loaded at its own size.
    if (isSvg && (size.width > 0 || size.height > 0)) {
        SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb");
        if (!file) {
            Fail(name, SDL_GetError());
            return nullptr;
        }
        // The sized loader takes any bytes for an SVG (and leaks on them); checking first gives a
        // clear reason for a bad file.
        bool readable = IMG_isSVG(file);
        if (readable) surface = IMG_LoadSizedSVG_RW(file, size.width, size.height);
        // The check puts the read position back for the loader, and neither closes the file, so it
        // is closed here on both outcomes.
        SDL_RWclose(file);
        if (!readable) {
            Fail(name, fmt::format("{} is not an SVG picture", svg.string()));
            return nullptr;
        }
    } else {
        surface = IMG_Load((isSvg ? svg : png).string().c_str());
    }
    if (!surface) Fail(name, IMG_GetError());
    return surface;
}

std::unique_ptr<Texture> TextureCache::Fail(const std::string& name, const std::string& reason) {
    // Logs once per name, so the same sprite failing at another size or as a silhouette adds no
    // second message. The nullptr lets callers report and return in one statement.
    if (_reported.insert(name).second) Log::ErrorF("Sprite \"{0}\" cannot be shown: {1}", name, reason);
    return nullptr;
}

} // namespace engine
