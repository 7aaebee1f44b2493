/*
 * Requests damage numbers from a pooled controller, lets time pass in fixed frames and compares
 * which numbers are playing and which are free. Numbers are named in the order they are made, so
 * the name lists show whether an element was created, reused or restarted. The in-use list runs
 * from the oldest request to the latest. The remaining tests cover how long the effects last, what
 * a restart or an edit does to them, and which holders load.
 */
#include "UI/InGame/DamageUI/DamageDisplayTestBed.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using NameList = std::vector<std::string>;

// Gives each TEST_F one fresh bed; the pool table below uses plain TEST because it builds a bed
// for every row.
class DamageDisplayControllerTest : public testing::Test, public DamageDisplayTestBed {};

// A new element is made while fewer than two are free and the maximum is not reached. In RWRWR
// with room, Number1 ends at 1.0 s, so the request at 1.2 s finds one free: Number3 is made and
// stays free while Number1 plays. With a maximum of 2 the same script sends Number2 to the free
// list though it is still playing, and takes Number1 from the head.
TEST(DamageDisplayControllerPoolTest, ThePoolCreatesBelowItsMaximumAndRecyclesTheOldestAtIt) {
    // R: a request whose text is its number; W: 0.6 s pass (a number lasts 1 s); E: every number ends.
    struct Case {
        const char* what;
        int maxElements;
        const char* script;
        int spawned;
        NameList playing;
        NameList free;
        std::size_t errors;
    } cases[] = {
        {"the first hit creates one", 10, "R", 1, {"Number1"}, {}, 0},
        {"a hit while one plays creates another", 10, "RR", 2, {"Number1", "Number2"}, {}, 0},
        {"with two free the head is reused", 10, "RRER", 2, {"Number1"}, {"Number2"}, 0},
        {"with one free and room a third is made, the free one plays",
         10,
         "RWRWR",
         3,
         {"Number2", "Number1"},
         {"Number3"},
         0},
        {"at the maximum with none free the oldest restarts", 3, "RRRR", 3, {"Number2", "Number3", "Number1"}, {}, 0},
        {"at the maximum with one free the oldest is recycled anyway", 2, "RWRWR", 2, {"Number1"}, {"Number2"}, 0},
        {"a pool of one plays its free element", 1, "RER", 1, {"Number1"}, {}, 0},
        {"a pool of one restarts its element in use", 1, "RR", 1, {"Number1"}, {}, 0},
        {"a pool of none logs and shows nothing", 0, "RR", 0, {}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bed per row keeps pools, name numbering and error counts from carrying over.
        DamageDisplayTestBed bed;
        bed.LoadWith(c.maxElements);
        int requests = 0;
        for (const char* step = c.script; *step; ++step) {
            if (*step == 'R') {
                ++requests;
                // The request's number is also its x, so text and place both identify the latest
                // one. The move only shifts y and leaves x alone.
                bed.Request(std::to_string(requests), {static_cast<float>(requests), 0});
            }
            // One W leaves a 1 s number running; two add up to 1.2 s and end it.
            if (*step == 'W') bed.Wait(0.6);
            if (*step == 'E') bed.Wait(1.1);
        }
        EXPECT_EQ(bed.controller->SpawnedCount(UI::GraphicType::DAMAGE_DEFAULT), c.spawned);
        EXPECT_EQ(bed.Playing(), c.playing);
        EXPECT_EQ(bed.Free(), c.free);
        EXPECT_EQ(bed.log.Count(engine::LogLevel::Error), c.errors);
        if (!c.playing.empty()) {
            // The latest request plays on the element taken last, with its text, where it asked.
            UI::SceneGraphicElement& latest = *bed.controller->InUseElements().back();
            EXPECT_EQ(DamageDisplayTestBed::TextOf(latest), std::to_string(requests));
            EXPECT_NEAR(latest.GetGameObject().GetTransform().Position().x, static_cast<float>(requests), 1e-4f);
        }
    }
}

TEST_F(DamageDisplayControllerTest, ANumberEndsAfterItsLongestEffectAndAnEmptyTextKeepsTheLastOne) {
    LoadWith(10);
    Request("12.5", {2, 3});
    UI::SceneGraphicElement& number = *controller->InUseElements().front();
    // Past the 0.5 s move but short of the 1 s fade: y has gone from 3 to 4 and the number still
    // counts as in use.
    Wait(0.52);
    // The move is done, straight up by one unit; the fade still runs.
    EXPECT_NEAR(number.GetGameObject().GetTransform().Position().y, 4, 1e-3f);
    EXPECT_EQ(Playing(), (NameList{"Number1"}));
    Wait(0.55);
    EXPECT_EQ(Playing(), (NameList{}));
    EXPECT_EQ(Free(), (NameList{"Number1"}));
    // An ended number goes to the free list and is not destroyed, so the reference taken earlier
    // can still be read.
    EXPECT_NEAR(number.GetGameObject().GetComponent<engine::Text>()->GetColor().a, 0, 1e-4f);

    // One element is free, so the request plays Number1 again even though the pool has room for
    // more, and `number` still refers to the one playing.
    Request("");
    EXPECT_EQ(Playing(), (NameList{"Number1"}));
    EXPECT_EQ(TextOf(number), "12.5");
}

TEST_F(DamageDisplayControllerTest, ARestartedNumberPlaysItsNewEffectsToTheirEndAlone) {
    LoadWith(1);
    Request("1");
    Wait(0.3);
    Request("2"); // restarts Number1: the first play's tweens end there
    // This is 1.1 s after the first request but only 0.8 s after the second. A fade left over from
    // the first play would have brought alpha to 0 and ended the number.
    Wait(0.8);    // the first play's fade would have ended by now
    EXPECT_EQ(Playing(), (NameList{"Number1"}));
    EXPECT_GT(controller->InUseElements().front()->GetGameObject().GetComponent<engine::Text>()->GetColor().a, 0);
    // Now 1.1 s after the second request, so its own fade has run out.
    Wait(0.3);
    EXPECT_EQ(Playing(), (NameList{}));
    EXPECT_EQ(Free(), (NameList{"Number1"}));
}

TEST_F(DamageDisplayControllerTest, AMoveEditedWhileANumberPlaysReachesTheNextNumberOnly) {
    LoadWith(10);
    Request("1", {0, 0});
    Wait(0.2);
    // The holder points at this same `move`, so the edit reaches the controller without a reload.
    move.Y_animation = engine::AnimationCurve::Linear(0, 0, 1, 0); // no longer rises
    Request("2", {5, 0});
    // The first number is at 0.6 s, its move complete at y = 1. The second is at 0.4 s, still
    // inside its move, but its flat curve holds it at 0.
    Wait(0.4);
    const std::vector<UI::SceneGraphicElement*> numbers = controller->InUseElements();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_NEAR(numbers[0]->GetGameObject().GetTransform().Position().y, 1, 1e-3f) << "kept the curve it began with";
    EXPECT_NEAR(numbers[1]->GetGameObject().GetTransform().Position().y, 0, 1e-3f);
}

TEST_F(DamageDisplayControllerTest, ATypeWithoutAModelIsAnErrorAndShowsNothing) {
    LoadWith(10);
    controller->RequestGraphicElement(engine::Vector2{}, UI::GraphicType::DAMAGE_CRIT, "99");
    EXPECT_TRUE(Playing().empty());
    // `made` counts runs of the template's builder, so no element was even created for the
    // request.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// The types must be exactly 0 to n-1, each once, in any order. DAMAGE_CRIT alone fails because a
// single entry has to be type 0, DAMAGE_DEFAULT; DAMAGE_DEFAULT twice fails because two entries
// must also cover type 1.
TEST(VisualScreenGraphicElementsHolderTest, AHolderWhoseTypesAreNotZeroToCountLessOneIsRefused) {
    struct Case {
        const char* types;
        bool loads;
    } cases[] = {
        {R"(["DAMAGE_DEFAULT"])", true}, {R"(["DAMAGE_CRIT", "DAMAGE_DEFAULT"])", true},
        {R"(["DAMAGE_CRIT"])", false},   {R"(["DAMAGE_DEFAULT", "DAMAGE_DEFAULT"])", false},
        {R"(["DAMAGE_SUPER"])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types);
        nlohmann::json json{{"Elements", nlohmann::json::array()}};
        for (const auto& type : nlohmann::json::parse(c.types))
            json["Elements"].push_back({{"Model", "Test/Number"}, {"GraphicType", type}});
        UI::VisualScreenGraphicElementsHolder holder;
        if (c.loads) EXPECT_NO_THROW(from_json(json, holder));
        else EXPECT_ANY_THROW(from_json(json, holder));
    }
}

} // namespace
