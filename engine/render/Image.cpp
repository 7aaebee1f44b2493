/*
 * Holds a picture as tightly packed RGBA pixels and moves it to and from files through SDL_image.
 * The constructor enforces the pixel count that At and SavePng index by, and Load builds its
 * result through it too. The file methods report an SDL failure in the log and in their return
 * value.
 */
#include "engine/render/Image.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine {

static_assert(sizeof(Pixel) == 4, "Pixel must match SDL_PIXELFORMAT_RGBA32 byte for byte");

Image::Image(int width, int height, std::vector<Pixel> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    // The cast makes the product a size_t; as an int it could overflow for a large picture.
    if (width < 0 || height < 0 || _pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("An image needs exactly width x height pixels");
    }
}

Pixel Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("Pixel outside the image");
    }
    // Rows follow each other without gaps: in a picture 10 wide, x 3 and y 2 is index 23.
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

bool Image::SavePng(const std::filesystem::path& file) const {
    if (IsEmpty()) {
        Log::ErrorF("Could not write the image {}: it is empty", file.string());
        return false;
    }
    // SDL only reads the buffer here, the const_cast does not let it write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                                              _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::ErrorF("Could not write the image {}: {}", file.string(), SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::ErrorF("Could not write the image {}: {}", file.string(), IMG_GetError());
    // The surface only borrowed the pixels, so freeing it leaves them with the image.
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::ErrorF("Could not read the image {}: {}", file.string(), IMG_GetError());
        return std::nullopt;
    }
    // Files decode to various pixel layouts; this one matches Pixel. The result is a separate
    // surface, so the loaded one can be freed before the check.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::ErrorF("Could not read the image {}: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    std::vector<Pixel> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one at a time because SDL may pad them: pitch, the byte step between
        // source rows, can exceed width x 4.
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rgba->w,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    Image image(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
