/*
 * Checks the labels that show an upgrade's bonus as a percentage or as a final stat value,
 * together with the number formatting they use. The fixture registers its own upgrades and builds
 * label objects by hand; a frame then lets a label find its upgrade and write its texts. After
 * that, the labels are expected to follow purchases without another frame. Where no upgrade is
 * found, the base value is still shown and the template name stays.
 */
#include "Game/Upgrades/UpgradesTestBed.h"
#include "UI/MainMenu/StatNumberText.h"
#include "UI/MainMenu/UpgradeStatPercent.h"
#include "UI/MainMenu/UpgradeStatValue.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using engine::LogLevel;

namespace {

/// The shared upgrades plus a free category "Shown" owning "Damage" (Add, 0.1 a level), "Speed"
/// (Multiply, 0.1 a level) and "Eighths" (Add, 0.125 a level, so its bonus lands on half cents),
/// and a tag "Orphan" that no category lists.
class UpgradeStatLabelsTest : public progresstest::UpgradesTestBed {
protected:
    UpgradeStatLabelsTest() {
        NamedUpgrade("Damage", {{"StatType", "Add"}});
        NamedUpgrade("Speed", {{"StatType", "Multiply"}});
        NamedUpgrade("Eighths", {{"StatType", "Add"}, {"AdditionPerLevel", 0.125}});
        Category("Shown", 0, {"Damage", "Speed", "Eighths"});
        WriteAsset("UpgradeTag", "Orphan", nlohmann::json::object());
        // The list must include "Shown", because a label finds an upgrade only through a listed
        // category. "Orphan" stays outside all of them.
        upgrades->SetPermanentUpgradeCategories({Holder("Free"), Holder("Locked"), Holder("Shown")});
        Frame();
    }

    void NamedUpgrade(const std::string& name, nlohmann::json members) const {
        // Gives "Damage" the name "Damage name", so a test can tell the written name from the tag.
        // members is a by-value copy, so the caller's object is unchanged.
        members["Name"] = name + " name";
        Upgrade(name, members);
    }

    // Plain pointers into the scene, not to be used once object has been destroyed and a frame has
    // run.
    struct Label {
        engine::GameObject* object;
        engine::Text* name;
        engine::Text* value;
    };
    /// A label's object with a value text on it and a separate name text reading "Stat".
    Label LabelObject() {
        engine::GameObject& object = Root().AddChild("label");
        auto& value = object.AddComponent<engine::Text>();
        value.SetText("0");
        auto& name = object.AddChild("name").AddComponent<engine::Text>();
        name.SetText("Stat");
        return {&object, &name, &value};
    }
    Label PercentLabel(const std::string& tag) {
        Label label = LabelObject();
        auto& percent = label.object->AddComponent<UI::UpgradeStatPercent>();
        // The parts are set before the first frame, on which the label looks up its upgrade.
        percent.SetParts(&Tag(tag), label.name, nullptr);
        Inject(percent);
        return label;
    }
    Label ValueLabel(double defaultValue, const std::string& tag) {
        Label label = LabelObject();
        auto& value = label.object->AddComponent<UI::UpgradeStatValue>();
        value.SetParts(defaultValue, &Tag(tag), label.name, nullptr);
        Inject(value);
        return label;
    }
    // Buys a number of levels on top of those owned, whereas RaiseTo aims at a total.
    void BuyLevels(const std::string& tag, int levels) {
        for (int i = 0; i < levels; ++i) upgrades->UpgradePurchase(Tag(tag));
    }
    /// Buys levels of an owned upgrade until it stands at `level`.
    void RaiseTo(const std::string& tag, int level) {
        while (level > 0 && upgrades->GetUpgradeCurrentLevel(Tag(tag)) < level) upgrades->UpgradePurchase(Tag(tag));
    }
};

TEST(StatNumberTextTest, RoundsToTheCentHalvesToEvenAndWritesNoTrailingZeros) {
    struct Case {
        double value;
        std::string text;
    };
    // Halves go to the even cent: 0.125 is 12.5 cents and becomes 0.12, 0.375 is 37.5 and becomes
    // 0.38. The long decimals are the float 0.3 widened to double, -0.001 must not print as "-0",
    // and 123456.789 keeps all its whole digits.
    for (const Case& c : {Case{0.30000001192092896, "0.3"}, Case{0.125, "0.12"}, Case{0.375, "0.38"},
                          Case{10.30000001192092896, "10.3"}, Case{130.0, "130"}, Case{5.5, "5.5"}, Case{-0.001, "0"},
                          Case{123456.789, "123456.79"}}) {
        EXPECT_EQ(UI::StatNumberText::General(UI::StatNumberText::RoundToCents(c.value)), c.text) << c.value;
    }
}

TEST_F(UpgradeStatLabelsTest, PercentShowsTheOwnedBonusAboveTheBase) {
    struct Case {
        std::string tag;
        int levels;
        std::string text;
    };
    // The text is 100 times one plus the bonus. Three levels of "Damage" give 0.3 and 130%, while
    // "Eighths" gives 1.125 and 1.375, rounded to even as 112% and 138%. Upgrades persist between
    // cases and RaiseTo cannot lower a level, so cases of one tag must be listed in rising order.
    for (const Case& c : {Case{"PaidUp", 0, "100%"}, Case{"Damage", 0, "100%"}, Case{"Damage", 3, "130%"},
                          Case{"Eighths", 1, "112%"}, Case{"Eighths", 3, "138%"}}) {
        Label label = PercentLabel(c.tag);
        RaiseTo(c.tag, c.levels);
        Frame();
        EXPECT_EQ(label.value->GetText(), c.text) << c.tag << " at level " << c.levels;
        engine.Destroy(*label.object);
        Frame();
    }
}

TEST_F(UpgradeStatLabelsTest, PercentWritesTheUpgradeNameAndFollowsLaterPurchases) {
    Label label = PercentLabel("Damage");
    Frame();
    EXPECT_EQ(label.name->GetText(), "Damage name");
    EXPECT_EQ(label.value->GetText(), "100%");
    BuyLevels("Damage", 2);
    // Read without running a frame, so the label has to update from the purchase itself.
    EXPECT_EQ(label.value->GetText(), "120%");
    // A first purchase raises no level event and adds a bonus of 0: the label stays as it is.
    upgrades->FirstPurchase(Tag("PaidUp"));
    EXPECT_EQ(label.value->GetText(), "120%");
}

TEST_F(UpgradeStatLabelsTest, ValueShowsTheStatAfterItsTagsBonuses) {
    struct Case {
        std::string tag;
        int levels;
        double defaultValue;
        std::string text;
    };
    // An Add bonus is summed and a Multiply bonus scales the default: 10 + 0.3 gives 10.3, and 5 *
    // 1.1 gives 5.5. "Eighths" turns 1 into 1.125, shown as 1.12.
    for (const Case& c : {Case{"Damage", 0, 10, "10"}, Case{"Damage", 3, 10, "10.3"}, Case{"Speed", 1, 5, "5.5"},
                          Case{"PaidUp", 0, 2.5, "2.5"}, Case{"Eighths", 1, 1, "1.12"}}) {
        // Levels are bought before the label exists, so its first text must include bonuses
        // already owned. The extra purchase ending each case counts too: "Damage" enters its
        // second case at level 1 and needs two more.
        RaiseTo(c.tag, c.levels);
        Label label = ValueLabel(c.defaultValue, c.tag);
        Frame();
        EXPECT_EQ(label.value->GetText(), c.text) << c.tag << " at level " << c.levels;
        engine.Destroy(*label.object);
        Frame();
        upgrades->UpgradePurchase(Tag(c.tag)); // the destroyed label's stat is no longer listed
    }
}

TEST_F(UpgradeStatLabelsTest, ValueWritesTheUpgradeNameAndFollowsLaterPurchases) {
    Label label = ValueLabel(10, "Damage");
    Frame();
    EXPECT_EQ(label.name->GetText(), "Damage name");
    EXPECT_EQ(label.value->GetText(), "10");
    BuyLevels("Damage", 1);
    EXPECT_EQ(label.value->GetText(), "10.1");
}

TEST_F(UpgradeStatLabelsTest, ValueWithoutAStatKeepsItsTemplateTexts) {
    Label label = LabelObject();
    auto& value = label.object->AddComponent<UI::UpgradeStatValue>();
    // Sets only the texts and no tag. Such a label is treated as intentionally unbound, so it
    // keeps "Stat" and "0" and must not log the warning.
    value.SetTexts(label.name, nullptr);
    Inject(value);
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(label.name->GetText(), "Stat");
    EXPECT_EQ(label.value->GetText(), "0");
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no upgrade found"));
}

TEST_F(UpgradeStatLabelsTest, ALabelWhoseUpgradeIsNotFoundKeepsItsNameAndWarns) {
    Label percent = PercentLabel("Orphan");
    Label value = ValueLabel(4, "Orphan");
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(percent.name->GetText(), "Stat");
    EXPECT_EQ(value.name->GetText(), "Stat");
    // One warning from each of the two labels.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no upgrade found"), 2u);
    // Without an upgrade there is no bonus, so the values are still written at their base: 100%
    // and the default of 4.
    EXPECT_EQ(percent.value->GetText(), "100%");
    EXPECT_EQ(value.value->GetText(), "4");
}

} // namespace
