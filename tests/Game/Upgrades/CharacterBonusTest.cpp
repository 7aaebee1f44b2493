/*
 * Checks the bonus an upgrade gives at a level: its value, its mode and tag, and the change
 * notices sent to subscribers.
 */
#include "Game/Upgrades/CharacterBonus.h"

#include "Game/ProgressTestBed.h"
#include "Game/Upgrades/UpgradeInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CharacterBonusTest : public progresstest::ProgressTestBed {
protected:
    CharacterBonusTest() {
        WriteAsset("UpgradeTag", "Range", nlohmann::json::object());
        WriteAsset("UpgradeInfo", "Range", {{"Tag", "Range"}, {"StatType", "Add"}});
        info = engine.Assets().Get<UpgradeInfo>("Range");
    }
    const UpgradeInfo* info = nullptr;
};

TEST_F(CharacterBonusTest, ValueIsLevelTimesAdditionInSinglePrecision) {
    CharacterBonus bonus(*info, 3);
    // The asset sets no addition, and the default gives 0.1 a level. The literal is the float
    // nearest 0.3 widened to double, so multiplying in double precision would fail this exact
    // comparison.
    EXPECT_EQ(bonus.Value(), 0.30000001192092896);
    EXPECT_EQ(bonus.Mode(), StatBonusType::Add);
    EXPECT_EQ(bonus.Tag(), info->Tag());
    bonus.SetLevel(0);
    EXPECT_EQ(bonus.Value(), 0.0);
}

TEST_F(CharacterBonusTest, SettingTheLevelAnnouncesLevelThenValueEvenWhenUnchanged) {
    CharacterBonus bonus(*info, 2);
    std::vector<std::string> heard;
    auto subscription = bonus.OnPropertyChanged.Subscribe([&](IStatBonus& sender, const std::string& name) {
        EXPECT_EQ(&sender, &bonus);
        heard.push_back(name);
    });
    // Sets the level it already has, so a listener cannot take a notice as proof of a change.
    bonus.SetLevel(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Level", "Value"}));
}
