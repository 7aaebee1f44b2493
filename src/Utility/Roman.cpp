/*
 * Builds a numeral greedily: the largest symbol value that still fits is appended and subtracted
 * until nothing is left.
 */
#include "Utility/Roman.h"

#include <array>
#include <stdexcept>
#include <utility>

std::string Roman::IntToRoman(int level) {
    if (level == 0) return "";
    if (level < 0 || level > 3999) throw std::out_of_range("Input must be in the range 1-3999.");
    // The order must stay descending, with the subtractive pairs in their places between the plain
    // symbols. Were 5 tried before 9, the number 9 would come out as "VIV" instead of "IX".
    static constexpr std::array<std::pair<int, const char*>, 13> Symbols{{{1000, "M"},
                                                                          {900, "CM"},
                                                                          {500, "D"},
                                                                          {400, "CD"},
                                                                          {100, "C"},
                                                                          {90, "XC"},
                                                                          {50, "L"},
                                                                          {40, "XL"},
                                                                          {10, "X"},
                                                                          {9, "IX"},
                                                                          {5, "V"},
                                                                          {4, "IV"},
                                                                          {1, "I"}}};
    std::string numeral;
    int rest = level;
    for (const auto& [value, symbol] : Symbols) {
        while (rest >= value) {
            numeral += symbol;
            rest -= value;
        }
    }
    return numeral;
}
