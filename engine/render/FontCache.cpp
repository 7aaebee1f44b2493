/*
 * Hands out fonts by face and size, opening each on first request. The cache owns them, so the
 * returned pointers must not outlive it.
 */
#include "engine/render/FontCache.h"

#include <algorithm>

namespace engine {

std::filesystem::path FontCache::DefaultRegularFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::filesystem::path FontCache::DefaultBoldFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

FontCache::FontCache() : FontCache(DefaultRegularFile(), DefaultBoldFile()) {}

FontCache::FontCache(std::filesystem::path regularFile, std::filesystem::path boldFile)
    : _regularFile(std::move(regularFile)), _boldFile(std::move(boldFile)) {}

Font* FontCache::Get(FontFace face, int pixelSize) {
    int size = std::max(1, pixelSize);
    auto key = std::make_pair(face, size);
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second.get();
    // One flag covers every size of a face: after a failed open at 20 pixels, 24 is not tried
    // either, while sizes opened earlier are still found above.
    bool& failed = _failed[face == FontFace::Bold ? 1 : 0];
    if (failed) return nullptr;
    auto font = Font::Open(face == FontFace::Bold ? _boldFile : _regularFile, size);
    if (!font) {
        failed = true;
        return nullptr;
    }
    return (_fonts[key] = std::move(font)).get();
}

} // namespace engine
