#pragma once

#include <string>

namespace UI {

/// How the upgrade screens write their numbers: to the cent, a half cent going to the even one, so
/// a float bonus such as 0.30000001192092896 reads 0.3 and two labels of one value never disagree.
struct StatNumberText {
    /// `value` rounded to two decimal places, halves to even.
    static double RoundToCents(double value);
    /// `value` as a general number: no trailing zeros, at most 15 significant digits.
    static std::string General(double value);
};

} // namespace UI
