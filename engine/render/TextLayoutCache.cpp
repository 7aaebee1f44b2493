/*
 * Finds a layout by font id, width, line spacing and text, and builds it only on a miss.
 */
#include "engine/render/TextLayoutCache.h"

#include "engine/render/Font.h"
#include "engine/render/LeastRecentHalf.h"

namespace engine {

const TextLayout& TextLayoutCache::Get(const Font& font, std::string_view text, float maxWidth, float lineSpacing) {
    // Looks up with a string_view, so a hit does not copy the text.
    auto found = _entries.find(std::tuple{font.Id(), maxWidth, lineSpacing, text});
    if (found == _entries.end()) {
        // Makes room before inserting, as the new entry starts with LastUse 0 and would count
        // among the oldest.
        if (_entries.size() >= Capacity) DropLeastRecentHalf(_entries);
        Entry entry{TextLayout::Build(font, text, maxWidth, lineSpacing), 0};
        found = _entries.emplace(Key{font.Id(), maxWidth, lineSpacing, std::string(text)}, std::move(entry)).first;
    }
    found->second.LastUse = ++_uses;
    return found->second.Layout;
}

} // namespace engine
