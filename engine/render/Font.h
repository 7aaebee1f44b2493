#pragma once

#include "engine/math/Vector2.h"

#include <filesystem>
#include <memory>
#include <string_view>

struct _TTF_Font;

namespace engine {

/// One typeface opened at one pixel size, through SDL_ttf. Needs SdlLibraries alive.
class Font {
public:
    /// Opens `file` at `pixelSize` (at least 1); nullptr, and the reason in the log, when it cannot.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The em size in pixels it was opened at.
    int Size() const { return _size; }
    /// The distance in pixels from one baseline to the next.
    float LineHeight() const;
    /// The width and height in pixels of `text` drawn on one line (line breaks are not special here).
    Vector2 Measure(std::string_view text) const;
    /// Unique for the whole run, never reused, so caches of drawn text can key on it.
    int Id() const { return _id; }
    /// For engine drawing code only; never null.
    _TTF_Font* Handle() const { return _font; }

private:
    Font(_TTF_Font* font, int size);

    _TTF_Font* _font;
    int _size;
    int _id;
};

} // namespace engine
