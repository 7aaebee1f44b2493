#pragma once

#include "engine/render/Pixel.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// A picture in memory, rows top to bottom: what a screenshot reads back from the frame.
class Image {
public:
    Image() = default;
    /// `pixels` holds width × height pixels, row by row; throws std::invalid_argument otherwise.
    Image(int width, int height, std::vector<Pixel> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    const std::vector<Pixel>& Pixels() const { return _pixels; }
    /// The pixel at column x, row y; throws std::out_of_range outside the picture.
    Pixel At(int x, int y) const;

    /// Writes the picture as a PNG file; false (and the reason in the log) when it cannot.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    /// Reads a PNG (or any format SDL_image knows); nullopt (and the reason in the log) when it cannot.
    static std::optional<Image> Load(const std::filesystem::path& file);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace engine
