/*
 * Checks the conversion of integers to Roman numerals at its subtractive pairs and at both ends of
 * its range.
 */
#include "Utility/Roman.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(RomanTest, WritesSubtractiveNumerals) {
    struct Case {
        int Level;
        const char* Numeral;
    };
    // Zero is accepted and gives an empty text. 1994 is built as M, CM, XC, IV.
    for (const Case& c : {Case{0, ""}, Case{1, "I"}, Case{4, "IV"}, Case{9, "IX"}, Case{14, "XIV"}, Case{40, "XL"},
                          Case{90, "XC"}, Case{400, "CD"}, Case{1994, "MCMXCIV"}, Case{3999, "MMMCMXCIX"}}) {
        EXPECT_EQ(Roman::IntToRoman(c.Level), c.Numeral) << c.Level;
    }
}

TEST(RomanTest, RefusesLevelsRomanNumeralsCannotWrite) {
    // The nearest refused values on each side, since 0 and 3999 are accepted.
    for (int level : {-1, 4000}) {
        try {
            Roman::IntToRoman(level);
            // Reached only when nothing was thrown; without it such a level would pass unnoticed.
            ADD_FAILURE() << level << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Input must be in the range 1-3999.") << level;
        }
    }
}

} // namespace
