/*
 * Checks that seeded draws repeat exactly and that integer, float and unit-interval draws keep to
 * their bounds. The generators are built from fixed seeds, so a failing run can be repeated with
 * the same numbers.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

using namespace engine;

namespace {

std::vector<float> Draws(Random& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Value());
    return values;
}

} // namespace

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random first(42);
    Random second(7);
    auto sequence = Draws(first, 20);
    // This generator was built from 7, so Seed has to replace its whole state; anything left of
    // the old seed would make the sequences differ.
    second.Seed(42);
    EXPECT_EQ(Draws(second, 20), sequence);
    first.Seed(42);
    EXPECT_EQ(Draws(first, 20), sequence);
    Random other(43);
    EXPECT_NE(Draws(other, 20), sequence);
}

TEST(Random, IntRangeExcludesItsUpperEnd) {
    struct Case {
        int Min;
        int Max;
        std::set<int> Expected;
    };
    // The first argument can be drawn and the second cannot, whichever is larger: {3, 0} gives 1,
    // 2 and 3. Equal ends give that one value.
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {5, 6, {5}}, {3, 0, {1, 2, 3}},
    };
    Random random(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(random.Range(c.Min, c.Max));
        EXPECT_EQ(seen, c.Expected) << "Range(" << c.Min << ", " << c.Max << ")";
    }
}

TEST(Random, IntRangeWorksAtTheEdgesOfInt) {
    Random random(3);
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        // The span between these ends does not fit in an int, so a width worked out in plain int
        // arithmetic would overflow.
        EXPECT_LT(random.Range(lowest, highest), highest);
        EXPECT_GT(random.Range(highest, lowest), lowest);
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float Min;
        float Max;
    };
    const Case cases[] = {{0.1f, 0.3f}, {-5.0f, 5.0f}, {1000.5f, 1000.75f}, {2.0f, -2.0f}};
    Random random(9);
    for (const Case& c : cases) {
        float low = std::min(c.Min, c.Max);
        float high = std::max(c.Min, c.Max);
        for (int i = 0; i < 2000; ++i) {
            float value = random.Range(c.Min, c.Max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ValueCoversTheUnitInterval) {
    Random random(11);
    auto values = Draws(random, 5000);
    auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    EXPECT_GE(*lowest, 0.0f);
    EXPECT_LE(*highest, 1.0f);
    // With 5000 even draws, missing the lowest or highest hundredth is practically impossible, so
    // a failure here means the values do not spread over the interval.
    EXPECT_LT(*lowest, 0.01f);
    EXPECT_GT(*highest, 0.99f);
}
