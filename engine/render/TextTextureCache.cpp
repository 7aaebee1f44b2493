/*
 * Renders a line of text to a white texture the first time it is asked for with a font and hands
 * back the stored one after that. Get numbers each use so that the least recent half can be
 * dropped when the map is full.
 */
#include "engine/render/TextTextureCache.h"

#include "engine/render/LeastRecentHalf.h"

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer2D.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace engine {

TextTextureCache::TextTextureCache(Renderer2D& renderer) : _renderer(renderer) {}

const Texture* TextTextureCache::Get(const Font& font, const std::string& line) {
    if (line.empty()) return nullptr;
    auto key = std::make_pair(font.Id(), line);
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        if (_entries.size() >= Capacity) DropLeastRecentHalf(_entries);
        // A line that fails is stored with a null texture, so it is not drawn or logged again
        // while its entry lasts.
        found = _entries.emplace(std::move(key), Entry{Draw(font, line), 0}).first;
    }
    found->second.LastUse = ++_uses;
    return found->second.Drawn.get();
}

std::unique_ptr<Texture> TextTextureCache::Draw(const Font& font, const std::string& line) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.Handle(), line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::ErrorF("Could not draw the text \"{}\": {}", line, TTF_GetError());
        return nullptr;
    }
    auto texture = _renderer.CreateTexture(surface, false);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace engine
