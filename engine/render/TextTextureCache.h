#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Font;
class Renderer2D;

/// Lines of text drawn once in white and tinted when used. Bounded: when full, the half used least
/// recently is dropped.
class TextTextureCache {
public:
    explicit TextTextureCache(Renderer2D& renderer);

    /// The line drawn with `font`; valid until the next call. nullptr for an empty line, or when the
    /// line cannot be drawn (logged once per line).
    const Texture* Get(const Font& font, const std::string& line);

    static constexpr std::size_t Capacity = 1024;

private:
    struct Entry {
        std::unique_ptr<Texture> Drawn;
        std::uint64_t LastUse = 0;
    };
    std::unique_ptr<Texture> Draw(const Font& font, const std::string& line);

    Renderer2D& _renderer;
    std::map<std::pair<int, std::string>, Entry> _entries;
    std::uint64_t _uses = 0;
};

} // namespace engine
