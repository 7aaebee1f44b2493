/*
 * Tests how animation sets and animator controllers are read from JSON through the asset cache.
 * The fixture writes documents into a scratch folder, in the layout data/<type>/<name>.json, and
 * asks the cache for them by name. Valid documents are checked for their parsed values, defaults
 * and resolved indices; bad ones must give a null pointer and a logged reason. The last test needs
 * no fixture and loads the shipped assets from the source folder instead.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/LogCapture.h"
#include "engine/render/ScratchFolder.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace engine::testing;

namespace {

class AnimationAssetTest : public ::testing::Test {
protected:
    AnimationAssetTest() : assets(folder.Path()) {
        // The registered name is also the folder under data/ in which the documents are written,
        // so the two strings must stay the same.
        assets.RegisterType<AnimationSet>("AnimationSet");
        assets.RegisterType<AnimatorController>("AnimatorController");
        std::filesystem::create_directories(folder.Path() / "data" / "AnimationSet");
        std::filesystem::create_directories(folder.Path() / "data" / "AnimatorController");
    }
    void WriteSet(const std::string& name, std::string_view json) {
        folder.Write("data/AnimationSet/" + name + ".json", json);
    }
    void WriteController(const std::string& name, std::string_view json) {
        folder.Write("data/AnimatorController/" + name + ".json", json);
    }

    // Declared before the cache, because members are built in declaration order and the cache
    // takes its path from this folder. In this order the folder is also destroyed after the cache.
    ScratchFolder folder;
    AssetCache assets;
};

// Reads one three-part rig and one clip, and checks what is derived from the text as well as what
// is copied: parent and part names become indices, and both the draw order and the events are
// sorted.
TEST_F(AnimationAssetTest, ReadsARigAndItsClips) {
    WriteSet("Toy", R"({
      "rig": {"parts": [
        {"name": "base", "sprite": "toy_base", "size": [2, 1], "pivot": [0.5, 1], "order": 2, "tint": "#ff000080"},
        {"name": "head", "parent": "base", "position": [0, 1.5], "rotation": 10, "scale": [1, -1]},
        {"name": "hat", "parent": "head", "sprite": "toy_hat"}
      ]},
      "clips": [{"name": "Wave", "duration": 1.5, "loop": true,
                 "tracks": [{"part": "hat", "rotation": {"keys": [{"time": 0, "value": 0}, {"time": 1.5, "value": 30}]}}],
                 "events": [{"time": 1, "method": "Late"}, {"time": 0.5, "method": "Early"}]}]
    })");
    const AnimationSet* set = assets.Get<AnimationSet>("Toy");
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Rig.Parts.size(), 3u);
    const RigPart& base = set->Rig.Parts[0];
    EXPECT_EQ(base.Sprite, "toy_base");
    EXPECT_EQ(base.Size, Vector2(2, 1));
    EXPECT_EQ(base.Pivot, Vector2(0.5f, 1));
    EXPECT_EQ(base.ParentIndex, -1);
    // The last two hex digits are the alpha: 80 is 128, so the tint is 128/255 opaque.
    EXPECT_EQ(base.Tint, (Color{1, 0, 0, 128 / 255.0f}));
    const RigPart& head = set->Rig.Parts[1];
    EXPECT_EQ(head.ParentIndex, 0);
    EXPECT_EQ(head.Position, Vector2(0, 1.5f));
    EXPECT_EQ(head.Rotation, 10);
    EXPECT_EQ(head.Scale, Vector2(1, -1));
    EXPECT_EQ(head.Size, Vector2(1, 1)) << "defaults";
    EXPECT_EQ(set->Rig.Parts[2].ParentIndex, 1);
    // "head" and "hat" give no order and sort before "base", which has order 2. The tie between
    // them keeps their listing order, which gives 1, 2, 0.
    EXPECT_EQ(set->Rig.DrawOrder, (std::vector<int>{1, 2, 0})) << "by order, then listing";

    const AnimationClipData* wave = set->FindClip("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->Duration, 1.5f);
    EXPECT_TRUE(wave->Loop);
    ASSERT_EQ(wave->Tracks.size(), 1u);
    EXPECT_EQ(wave->Tracks[0].PartIndex, 2);
    // Halfway between the keys (0 at 0 s, 30 at 1.5 s) the curve gives 15. The track belongs to
    // "hat", but Apply works on the pose it is given, here that of "head", which rests at 10.
    EXPECT_EQ(wave->Tracks[0].Apply(head.RestPose(), 0.75f).Rotation, 10 + 15) << "rotation keys add to the rest pose";
    ASSERT_EQ(wave->Events.size(), 2u);
    EXPECT_EQ(wave->Events[0].Method, "Early") << "sorted by time";
    EXPECT_EQ(set->FindClip("Run"), nullptr);
}

// Each case holds one document that must be refused and a piece of the message that explains it.
// The cases cover rig parts first, then clips and their events, then a part without a name.
TEST_F(AnimationAssetTest, RejectsSetsThatCannotPlayAndSaysWhy) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"rig": {"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]}})",
         "part \"a\" names parent \"b\", which is not listed before it"},
        {R"({"rig": {"parts": [{"name": "a"}, {"name": "a"}]}})", "part \"a\" is listed twice"},
        {R"({"rig": {"parts": [{"name": "a", "tint": "red"}]}})", "tint \"red\" is not #rrggbb or #rrggbbaa"},
        {R"({"rig": {"parts": [{"name": "a", "size": [1]}]}})", "\"size\" must be a pair of numbers"},
        {R"({"clips": [{"name": "Hop", "duration": 1, "tracks": [{"part": "leg"}]}]})",
         "clip \"Hop\" moves part \"leg\", which the rig does not have"},
        {R"({"clips": [{"name": "Hop", "duration": 1, "events": [{"time": 1.5, "method": "Land"}]}]})",
         "clip \"Hop\" has event \"Land\" at 1.5 s, outside 0..1 s"},
        {R"({"clips": [{"name": "Hop", "duration": -1}]})", "clip \"Hop\" has a negative duration"},
        {R"({"clips": [{"name": "Hop"}, {"name": "Hop"}]})", "clip \"Hop\" is listed twice"},
        {R"({"rig": {"parts": [{"sprite": "nameless"}]}})", "name"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new name for each case makes the cache read a new file rather than meet a name it was
        // already asked for.
        const std::string name = "Bad" + std::to_string(index++);
        WriteSet(name, c.json);
        // Created inside the loop, so a message from an earlier case cannot satisfy the checks of
        // this one.
        LogCapture log;
        EXPECT_EQ(assets.Get<AnimationSet>(name), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset AnimationSet/" + name + " could not be read")) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.json;
    }
}

// Reads a valid controller to check what is filled in when the document leaves it out, then goes
// through documents that must be refused.
TEST_F(AnimationAssetTest, ReadsAControllerAndRejectsNamesItDoesNotDeclare) {
    WriteController("Door", R"({
      "triggers": ["Open"],
      "states": [{"name": "Shut"}, {"name": "Opening", "next": "Shut", "motion": {"duration": 0.5}}],
      "transitions": [{"from": "*", "trigger": "Open", "to": "Opening"}]
    })");
    const AnimatorController* door = assets.Get<AnimatorController>("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->DefaultState, "Shut") << "the first state by default";
    ASSERT_NE(door->FindState("Opening"), nullptr);
    ASSERT_TRUE(door->FindState("Opening")->Motion.has_value());
    // The motion has no name of its own in the document and takes the name of its state.
    EXPECT_EQ(door->FindState("Opening")->Motion->Name, "Opening");
    // The "*" in the document is read as the AnyState value, not as the name of a state.
    EXPECT_EQ(door->Transitions[0].From, AnimatorController::AnyState);

    struct Case {
        const char* json;
        const char* reason;
    };
    // Apart from its one mistake each document is consistent, so the expected reason is the one
    // reported. The case with the unknown state "Ajar", for example, declares the trigger "Kick";
    // without that, the trigger would be at fault too.
    const Case cases[] = {
        {R"({"states": []})", "the controller has no states"},
        {R"({"defaultState": "Open", "states": [{"name": "Shut"}]})",
         "the default state names state \"Open\", which is not declared"},
        {R"({"states": [{"name": "Shut", "next": "Ajar"}]})", "state \"Shut\" names state \"Ajar\""},
        {R"({"states": [{"name": "Shut"}, {"name": "Shut"}]})", "state \"Shut\" is listed twice"},
        {R"({"states": [{"name": "Shut"}], "transitions": [{"from": "Shut", "trigger": "Kick", "to": "Shut"}]})",
         "a transition on \"Kick\" uses a trigger that is not declared"},
        {R"({"triggers": ["Kick"], "states": [{"name": "Shut"}],
             "transitions": [{"from": "Ajar", "trigger": "Kick", "to": "Shut"}]})",
         "a transition on \"Kick\" names state \"Ajar\""},
        {R"({"states": [{"name": "Shut", "clip": "Idle", "motion": {"duration": 1}}]})",
         "state \"Shut\" has both a clip and a motion"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        WriteController(name, c.json);
        LogCapture log;
        EXPECT_EQ(assets.Get<AnimatorController>(name), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.json;
    }
}

// Guards the shipped data: a renamed clip, state, trigger or sprite file fails here. The sets are
// listed from the folder, so a new one is checked without a change to this test.
TEST(ShippedAnimationAssetsTest, TheGateAndTheButtonLoadAndEveryPartHasItsSprite) {
    const std::filesystem::path root = NIGHTGATE_SOURCE_ASSETS;
    AssetCache assets(root);
    assets.RegisterType<AnimationSet>("AnimationSet");
    assets.RegisterType<AnimatorController>("AnimatorController");
    // Opened before the first asset is read, so the final check for zero errors covers the loads
    // below.
    LogCapture log;
    for (const std::string& name : assets.ListNames<AnimationSet>()) {
        const AnimationSet* set = assets.Get<AnimationSet>(name);
        ASSERT_NE(set, nullptr) << name;
        // A part may have no sprite, as a mere joint for its children; only named sprites need a
        // file.
        for (const RigPart& part : set->Rig.Parts)
            if (!part.Sprite.empty()) {
                EXPECT_TRUE(std::filesystem::exists(root / "sprites" / (part.Sprite + ".svg")))
                    << name << ": " << part.Sprite;
            }
    }
    const AnimationSet* gate = assets.Get<AnimationSet>("Gate");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(gate->FindClip("Dream"), nullptr);
    ASSERT_NE(gate->FindClip("Nightmare"), nullptr);
    EXPECT_TRUE(gate->FindClip("Dream")->Loop);
    // The animator test that plays these clips relies on this: "Nightmare" has to end for its
    // state to move on to "Dream".
    EXPECT_FALSE(gate->FindClip("Nightmare")->Loop);

    const AnimatorController* button = assets.Get<AnimatorController>("ButtonPress");
    ASSERT_NE(button, nullptr);
    for (const char* trigger : {"Pressed", "Released", "Cancel"}) EXPECT_TRUE(button->HasTrigger(trigger)) << trigger;
    for (const char* state : {"Idle", "Pressed", "Released", "Cancel"})
        EXPECT_NE(button->FindState(state), nullptr) << state;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
