#include "UI/MainMenu/StatNumberText.h"

#include <fmt/format.h>

#include <cmath>

namespace UI {

double StatNumberText::RoundToCents(double value) {
    // The default rounding mode sends a half to the even neighbour.
    return std::nearbyint(value * 100.0) / 100.0;
}

std::string StatNumberText::General(double value) {
    std::string text = fmt::format("{:.15g}", value);
    return text == "-0" ? "0" : text;
}

} // namespace UI
