#pragma once

#include "engine/render/Font.h"
#include "engine/render/FontFace.h"

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace engine {

/// The game's fonts, opened once per (face, pixel size) and kept for the cache's life.
class FontCache {
public:
    /// The Debian fonts-dejavu-core files, DejaVuSans.ttf and DejaVuSans-Bold.ttf.
    FontCache();
    FontCache(std::filesystem::path regularFile, std::filesystem::path boldFile);

    /// The face at `pixelSize` (at least 1); nullptr when its file cannot be opened, which is logged
    /// once per face, not on every call.
    Font* Get(FontFace face, int pixelSize);

    static std::filesystem::path DefaultRegularFile();
    static std::filesystem::path DefaultBoldFile();

private:
    std::filesystem::path _regularFile;
    std::filesystem::path _boldFile;
    std::map<std::pair<FontFace, int>, std::unique_ptr<Font>> _fonts;
    bool _failed[2] = {false, false};
};

} // namespace engine
