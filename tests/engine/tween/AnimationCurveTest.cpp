/*
 * Checks that a curve evaluates as a cubic Hermite spline between its keys and holds the end
 * values outside them, then that the same kind of curve can be read from JSON. The first test runs
 * a table of curves and times through Evaluate. The second inspects the stored keys, whose order
 * and default tangents the evaluation depends on.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AnimationCurveTest, EvaluatesTheHermiteSplineThroughItsKeys) {
    const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // The fourth number of a key is its outgoing slope: at 0.5 the Hermite weight of that slope is
    // 0.125, so 0.5 + 0.125 * 2 = 0.75.
    const AnimationCurve steepStart({{0, 0, 0, 2}, {1, 1, 0, 0}});
    const AnimationCurve scaled({{2, 10, 0, 0}, {4, 20, 0, 0}});
    const AnimationCurve threeKeys({{1, 0, 0, 0}, {0, 1, 0, 0}, {2, 1, 0, 0}}); // unsorted on purpose
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 1);
    const AnimationCurve single({{0.5f, 7, 3, 3}});
    const AnimationCurve empty;
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"flat tangents at the middle", flat, 0.5f, 0.5f},
        {"flat tangents at a quarter (smoothstep)", flat, 0.25f, 0.15625f},
        {"leaving the first key with slope 2", steepStart, 0.5f, 0.75f},
        {"a segment of span 2 and height 10", scaled, 3, 15},
        {"before the first key holds its value", scaled, -5, 10},
        {"after the last key holds its value", scaled, 9, 20},
        {"on a key", threeKeys, 1, 0},
        {"keys sorted by time", threeKeys, 0.5f, 0.5f},
        {"second segment", threeKeys, 1.5f, 0.5f},
        {"straight line", line, 0.5f, 0.25f},
        {"a single key is constant", single, 100, 7},
        {"no keys give 0", empty, 0.3f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << c.name;
}

TEST(AnimationCurveTest, ReadsFromJsonWithDefaultTangents) {
    const auto json = nlohmann::json::parse(R"({"keys": [
        {"time": 1, "value": 2},
        {"time": 0, "value": 0, "outTangent": 1.5}
    ]})");
    const auto curve = json.get<AnimationCurve>();
    // The JSON lists time 1 first, so index 0 holding time 0 shows that reading sorts the keys
    // too.
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].Time, 0.0f);
    EXPECT_EQ(curve.Keys()[0].OutTangent, 1.5f);
    EXPECT_EQ(curve.Keys()[1].Value, 2.0f);
    EXPECT_EQ(curve.Keys()[1].InTangent, 0.0f);
    EXPECT_TRUE(nlohmann::json::object().get<AnimationCurve>().Keys().empty());
}

} // namespace
