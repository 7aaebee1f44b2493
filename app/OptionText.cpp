/*
 * Splits a window size or a set of safe-area insets at its separator and reads each piece under
 * the one number rule. A single bad piece, or one too many or too few, makes the whole text
 * nullopt.
 */
#include "OptionText.h"

#include <limits>
#include <vector>

namespace {

/// `count` whole numbers separated by `separator`, each at least `minimum`; nullopt for anything else.
std::optional<std::vector<int>> WholeNumbers(std::string_view text, char separator, std::size_t count, int minimum) {
    std::vector<int> numbers;
    while (true) {
        auto end = text.find(separator);
        // With no separator left, `end` is npos and the piece is the whole rest. "720x" fails
        // here: after 720 the rest is empty.
        auto value = OptionText::Whole(text.substr(0, end), minimum, std::numeric_limits<int>::max());
        if (!value) return std::nullopt;
        numbers.push_back(*value);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

} // namespace

std::optional<engine::PixelSize> OptionText::Window(std::string_view text) {
    auto numbers = WholeNumbers(text, 'x', 2, 1);
    if (!numbers) return std::nullopt;
    return engine::PixelSize{(*numbers)[0], (*numbers)[1]};
}

std::optional<engine::SafeAreaInsets> OptionText::SafeArea(std::string_view text) {
    auto numbers = WholeNumbers(text, ',', 4, 0);
    if (!numbers) return std::nullopt;
    return engine::SafeAreaInsets{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}
