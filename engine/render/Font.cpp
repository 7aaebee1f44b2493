/*
 * Opens typefaces through SDL_ttf and measures text with them; a Font owns its handle until its
 * destructor closes it.
 */
#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {
int nextFontId = 1;
}

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize) {
    int size = std::max(1, pixelSize);
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) {
        Log::ErrorF("Could not open the font {}: {}", file.string(), TTF_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Font>(new Font(font, size));
}

Font::Font(_TTF_Font* font, int size) : _font(font), _size(size), _id(nextFontId++) {}

Font::~Font() { TTF_CloseFont(_font); }

float Font::LineHeight() const { return static_cast<float>(TTF_FontLineSkip(_font)); }

Vector2 Font::Measure(std::string_view text) const {
    // Empty text has no width but keeps the font's height.
    if (text.empty()) return {0, static_cast<float>(TTF_FontHeight(_font))};
    int width = 0, height = 0;
    // SDL_ttf reads up to a terminating null, which a string_view does not promise, hence the
    // copy.
    if (TTF_SizeUTF8(_font, std::string(text).c_str(), &width, &height) != 0) {
        Log::ErrorF("Could not measure the text \"{}\": {}", text, TTF_GetError());
        return {};
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace engine
