/*
 * Checks the shortest general form of a float, where 12345678 has eight digits, one too many, and
 * so rounds into an exponent.
 */
#include "Utility/FloatText.h"

#include <gtest/gtest.h>

TEST(FloatTextTest, FloatsShowInTheGeneralFormatWithSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{150, "150"}, {12.5f, "12.5"},         {1.0f / 3, "0.3333333"},
                 {-30, "-30"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568e+07"}};
    for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
}
