/*
 * Loads the upgrade data from the source assets, without booting a room, and checks it against the
 * game's registered assets and templates. Subcategories flattens one holder's categories into a
 * single list in their stored order; the tests walk that list for each page, first for names, tags
 * and texts, then for the template paths it mentions.
 */
#include "Data/MenuUpgradesDataHolder.h"
#include "Data/UpgradeDataContainer.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The three upgrades pages' data, as the game ships it.
class UpgradePagesContentTest : public testing::Test {
protected:
    UpgradePagesContentTest() {
        // The root is set before registration, so whatever registration loads already comes from
        // the shipped assets.
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
    }

    /// Every subcategory of the holder `name`, category by category.
    std::vector<const UpgradeDataContainer::UpgradeCategory*> Subcategories(const std::string& name) {
        std::vector<const UpgradeDataContainer::UpgradeCategory*> all;
        const auto* holder = engine.Assets().Get<MenuUpgradesDataHolder>(name);
        // An unknown holder gives an empty list, so the comparison of names fails with a readable
        // difference instead of a null access.
        if (!holder) return all;
        for (const CategoryData& category : holder->CategoryDatas()) {
            EXPECT_NE(category.CategoryUpgrades(), nullptr) << name;
            // A category without upgrades is recorded as a failure and skipped, so the rest of the
            // page is still listed.
            if (!category.CategoryUpgrades()) continue;
            for (const auto& subcategory : category.CategoryUpgrades()->UpgradeDatas()) all.push_back(&subcategory);
        }
        return all;
    }
    std::vector<std::string> Names(const std::string& holder) {
        std::vector<std::string> names;
        for (const auto* subcategory : Subcategories(holder)) names.push_back(subcategory->Name);
        return names;
    }

    engine::Engine engine;
    // Members are built before the constructor's body runs, so the capture is already listening
    // when RegisterGame is called there.
    engine::LogCapture log;
};

TEST_F(UpgradePagesContentTest, EachPageOffersItsKindsInTabOrderAndEachKindHasItsCategory) {
    using List = std::vector<std::string>;
    // The lists are compared element by element, so a changed order of tabs fails just as a
    // missing kind does.
    EXPECT_EQ(Names("Upgrades"), (List{"Ballista", "Teddy", "Plasma", "Pillowguard", "Starling"}));
    EXPECT_EQ(Names("Towers"), (List{"Ballista", "Teddy", "Plasma"}));
    EXPECT_EQ(Names("Heroes"), (List{"Pillowguard", "Starling"}));
    for (const char* page : {"Upgrades", "Towers", "Heroes"}) {
        for (const auto* subcategory : Subcategories(page)) {
            SCOPED_TRACE(std::string(page) + "/" + subcategory->Name);
            ASSERT_NE(subcategory->CategoryTag, nullptr);
            // The subcategory's name doubles as the asset name of its permanent upgrade category:
            // renaming one without the other makes this lookup fail. Both must also carry the same
            // tag.
            const auto* holder = engine.Assets().Get<PermanentUpgradeCategoryHolder>(subcategory->Name);
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->Tag, subcategory->CategoryTag);
            EXPECT_FALSE(subcategory->Description.empty());
            EXPECT_FALSE(subcategory->Icon.empty());
            EXPECT_LE(subcategory->Stats.size(), 6u);
        }
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

/// The avatars, the tower-level panels and the stat rows are other templates of the menus: until
/// they are all registered, this names the ones missing.
TEST_F(UpgradePagesContentTest, EveryTemplateThePagesNameIsRegistered) {
    for (const char* page : {"Upgrades", "Towers", "Heroes"}) {
        for (const auto* subcategory : Subcategories(page)) {
            std::vector<std::string> paths{subcategory->Avatar, subcategory->UpgradeModule};
            // Avatar, upgrade module and stat rows go into one list, as they all have to be found
            // in the same registry.
            paths.insert(paths.end(), subcategory->Stats.begin(), subcategory->Stats.end());
            for (const std::string& path : paths)
                EXPECT_NE(engine.Templates().Find(path), nullptr) << page << ": " << path;
        }
    }
}

} // namespace
