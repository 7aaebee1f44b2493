#pragma once

#include "engine/render/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class Font;

/// Texts laid out once and kept, since the same labels are laid out frame after frame. Bounded:
/// when full, the half used least recently is dropped.
class TextLayoutCache {
public:
    /// `text` laid out with `font` in lines at most `maxWidth` wide (<= 0: no wrapping); valid
    /// until the next call.
    const TextLayout& Get(const Font& font, std::string_view text, float maxWidth, float lineSpacing);

    static constexpr std::size_t Capacity = 1024;

private:
    using Key = std::tuple<int, float, float, std::string>;
    struct Entry {
        TextLayout Layout;
        std::uint64_t LastUse = 0;
    };

    std::map<Key, Entry, std::less<>> _entries;
    std::uint64_t _uses = 0;
};

} // namespace engine
