/*
 * Checks the digest builder from both sides: equal values in equal order give equal digests, and a
 * small change in a value, in the order or in where a text ends gives a different one.
 */
#include "Framework/Save/Hash128Builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

enum class Mode { Default, Hero };

Hash128 Of(int number, const std::string& name) { return Hash128Builder().Add(number).Add(name).Result(); }

} // namespace

TEST(Hash128Builder, TheSameValuesInTheSameOrderGiveTheSameDigest) {
    EXPECT_EQ(Of(3, "Ada"), Of(3, "Ada"));
    // A std::string and a literal with the same text must give one digest; a literal taken as a
    // pointer or a bool would not.
    EXPECT_EQ(Hash128Builder::OfValues(1.5, std::string("x"), true), Hash128Builder::OfValues(1.5, "x", true));
}

TEST(Hash128Builder, AnyDifferenceInTheValuesChangesTheDigest) {
    struct Case {
        const char* Name;
        Hash128 Left;
        Hash128 Right;
    };
    // Some pairs are easy to confuse: 0.0 == -0.0 is true although their bits differ, and "ab"
    // with "c" joins to the same "abc" as "a" with "bc", so the end of each text has to count. For
    // the float, nextafter gives the smallest possible step above 0.8f.
    const Case cases[] = {
        {"number", Of(3, "Ada"), Of(4, "Ada")},
        {"text", Of(3, "Ada"), Of(3, "Adb")},
        {"empty text against none", Hash128Builder().Add(3).Add("").Result(), Hash128Builder().Add(3).Result()},
        {"where one text ends", Hash128Builder().Add("ab").Add("c").Result(),
         Hash128Builder().Add("a").Add("bc").Result()},
        {"order", Of(1, "x"), Hash128Builder().Add("x").Add(1).Result()},
        {"negative zero", Hash128Builder().Add(0.0).Result(), Hash128Builder().Add(-0.0).Result()},
        {"float", Hash128Builder().Add(0.8f).Result(), Hash128Builder().Add(std::nextafter(0.8f, 1.0f)).Result()},
        {"sign", Hash128Builder().Add(-1).Result(), Hash128Builder().Add(1).Result()},
        {"enum", Hash128Builder().Add(Mode::Default).Result(), Hash128Builder().Add(Mode::Hero).Result()},
        {"bool", Hash128Builder().Add(false).Result(), Hash128Builder().Add(true).Result()},
        {"JSON values", Hash128Builder::OfValues(1, "a"), Hash128Builder::OfValues(1, "b")},
        {"JSON containers", Hash128Builder::OfValues(std::vector<int>{1, 2}),
         Hash128Builder::OfValues(std::vector<int>{2, 1})},
    };
    for (const Case& c : cases) EXPECT_NE(c.Left, c.Right) << c.Name;
}

TEST(Hash128Builder, NearbyValuesGiveDistinctDigestsInBothHalves) {
    // Each half has its own set, so a collision in one half shows even when the other half still
    // tells the digests apart.
    std::set<std::uint64_t> highs, lows;
    constexpr int Count = 5000;
    for (int i = 0; i < Count; ++i) {
        Hash128 digest = Hash128Builder().Add(i).Result();
        highs.insert(digest.High);
        lows.insert(digest.Low);
    }
    EXPECT_EQ(highs.size(), static_cast<std::size_t>(Count));
    EXPECT_EQ(lows.size(), static_cast<std::size_t>(Count));
}
