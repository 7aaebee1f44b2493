#pragma once

#include "engine/math/PixelSize.h"
#include "engine/math/SafeAreaInsets.h"

#include <charconv>
#include <optional>
#include <string_view>

/// Reads the values of command-line options. One rule for every number: decimal digits only (no
/// sign, no spaces, no fraction or exponent), within the option's range.
class OptionText {
public:
    template <class Number> static std::optional<Number> Whole(std::string_view text, Number minimum, Number maximum) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        Number value{};
        auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || rest != text.data() + text.size() || value < minimum || value > maximum)
            return std::nullopt;
        return value;
    }

    /// "WxH", each side at least 1.
    static std::optional<engine::PixelSize> Window(std::string_view text);
    /// "L,T,R,B", each at least 0.
    static std::optional<engine::SafeAreaInsets> SafeArea(std::string_view text);
};
