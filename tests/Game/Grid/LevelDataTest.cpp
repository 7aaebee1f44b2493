/*
 * Checks how night collections, nights, waves and skins are read from JSON, using small assets
 * written to a scratch folder. A test writes its files, fetches the top asset from the cache,
 * which resolves the names of nights and waves inside it, and then compares the values and the
 * captured log. Between them the tests cover default values, indices out of range, records off the
 * board, empty arrays, missing references and unknown cell types. Many faults are only logged and
 * still yield an asset, so the log is checked next to the pointer.
 */
#include "Data/GameSkinData.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "Game/Grid/WaveData.h"
#include "engine/log/LogCapture.h"
#include "engine/render/ScratchFolder.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::LogLevel;
using CellType = NightData::CellInfo::CellType;

class LevelDataTest : public testing::Test {
protected:
    // The cache is built from the folder's path, so the folder member must stay declared before
    // the cache. The type names registered here are also the names of the folders under "data".
    LevelDataTest() : assets(folder.Path()) {
        assets.RegisterType<NightCollection>("NightCollection");
        assets.RegisterType<NightData>("NightData");
        assets.RegisterType<WaveData>("WaveData");
        assets.RegisterType<GameSkinData>("GameSkinData");
        for (const char* type : {"NightCollection", "NightData", "WaveData", "GameSkinData"})
            std::filesystem::create_directories(folder.Path() / "data" / type);
    }
    // Call this before the first Get of the asset, and of any asset that refers to it by name,
    // since Get reads the file from this place.
    void Write(const std::string& type, const std::string& name, std::string_view json) {
        folder.Write("data/" + type + "/" + name + ".json", json);
    }

    engine::testing::ScratchFolder folder;
    engine::AssetCache assets;
    engine::LogCapture log;
};

TEST_F(LevelDataTest, ReadsANightWithItsWavesAndGroups) {
    // The Walker group gives only its prefab and the wave has no EssenceReward, so the checks
    // below can show the defaults.
    Write("WaveData", "First", R"({"Portals": [{"EnemyGroups": [
        {"DelayBeforeGroup": 3, "Prefab": "Runner", "EnemyCount": 4, "DelayBetweenEnemies": 0.5}, {"Prefab": "Walker"}]}],
        "DustReward": 250})");
    // A cell type may be written as a name or as a number. The last record has an unlisted number
    // and no coordinates, and is still read.
    Write("NightData", "Night", R"({"Waves": ["First", "First"], "NightReward": 120, "ProgressionMultiplier": 12.5,
        "CellInfos": [{"Type": "Portal", "Coordinates": [1, 2]}, {"Type": 3, "Coordinates": [0, 1]}, {"Type": 9}]})");
    auto* night = assets.Get<NightData>("Night");
    ASSERT_NE(night, nullptr);
    auto* wave = assets.Get<WaveData>("First");
    // Naming a wave twice keeps both entries, and both point to the one cached object.
    EXPECT_EQ(night->Waves(), (std::vector<const WaveData*>{wave, wave}));
    EXPECT_EQ(night->NightReward(), 120);
    EXPECT_FLOAT_EQ(night->ProgressionMultiplier(), 12.5f);
    ASSERT_EQ(night->CellInfos().size(), 3u);
    EXPECT_EQ(night->CellInfos()[0].Type, CellType::Portal);
    EXPECT_EQ(night->CellInfos()[0].Coordinates, std::make_pair(1, 2));
    EXPECT_EQ(night->CellInfos()[1].Type, CellType::Ballista);
    // An unknown number is stored as it stands, whereas an unknown name makes the whole night fail
    // to load.
    EXPECT_EQ(static_cast<int>(night->CellInfos()[2].Type), 9);

    EXPECT_EQ(wave->DustReward(), 250);
    EXPECT_EQ(wave->EssenceReward(), 100);
    auto& groups = wave->Portals().at(0).EnemyGroups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Prefab, "Runner");
    EXPECT_EQ(groups[0].EnemyCount, 4);
    EXPECT_FLOAT_EQ(groups[0].DelayBeforeGroup, 3);
    EXPECT_FLOAT_EQ(groups[0].DelayBetweenEnemies, 0.5f);
    EXPECT_EQ(groups[1].Prefab, "Walker");
    // Defaults for a group that names only a prefab: one enemy, 2 before the group and 1 between
    // enemies.
    EXPECT_EQ(groups[1].EnemyCount, 1);
    EXPECT_FLOAT_EQ(groups[1].DelayBeforeGroup, 2);
    EXPECT_FLOAT_EQ(groups[1].DelayBetweenEnemies, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelDataTest, ChaptersAndNightsOutsideTheCollectionAreNone) {
    Write("WaveData", "W", R"({"Portals": [{"EnemyGroups": [{"Prefab": "Walker"}]}]})");
    Write("NightData", "A", R"({"Waves": ["W"]})");
    Write("NightData", "B", R"({"Waves": ["W"]})");
    Write("NightCollection", "All", R"({"Capitols": [{"Name": "One", "Nights": ["A", "B"]}, {"Name": "Two",
        "Nights": ["B"]}]})");
    auto* collection = assets.Get<NightCollection>("All");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->CapitolCount(), 2);
    EXPECT_EQ(collection->GetCapitol(1)->Name, "Two");
    struct Case {
        int capitol, night;
        const NightData* expected;
    };
    // The night index is checked against its own chapter: night 1 exists in chapter 0, which has
    // two nights, but not in chapter 1, which has one. Negative indices give null just like those
    // past the end.
    const Case cases[] = {{0, 0, assets.Get<NightData>("A")},
                          {0, 1, assets.Get<NightData>("B")},
                          {1, 0, assets.Get<NightData>("B")},
                          {0, 2, nullptr},
                          {1, 1, nullptr},
                          {2, 0, nullptr},
                          {99, 0, nullptr},
                          {-1, 0, nullptr},
                          {0, -1, nullptr}};
    for (auto& c : cases)
        EXPECT_EQ(collection->GetNight(c.capitol, c.night), c.expected) << c.capitol << "/" << c.night;
    EXPECT_EQ(collection->GetCapitol(2), nullptr);
    EXPECT_EQ(collection->GetCapitol(-1), nullptr);
}

TEST_F(LevelDataTest, RecordsOffTheBoardAreLeftOutWithTheAssetsName) {
    // For a 4 x 2 board, (4,1) lies past the last column 3, (0,0) is in the gate row but is not
    // the gate, (-1,1) is left of the board and (1,3) is above row 2. That leaves (0,2) and the
    // gate cell (2,0).
    Write("NightData", "Crooked", R"({"CellInfos": [
        {"Type": "Portal", "Coordinates": [0, 2]}, {"Type": "Foundation", "Coordinates": [4, 1]},
        {"Type": "Foundation", "Coordinates": [0, 0]}, {"Type": "Foundation", "Coordinates": [-1, 1]},
        {"Type": "Foundation", "Coordinates": [1, 3]}, {"Type": "Portal", "Coordinates": [2, 0]}]})");
    auto* night = assets.Get<NightData>("Crooked");
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Night Crooked: no waves"));
    // Loading has already logged the missing waves. Clearing makes sure that the four errors
    // counted below come from the CellInfosOn call.
    log.Clear();
    auto onBoard = night->CellInfosOn(4, 2);
    // Must stop the test on a wrong size, because the two records are indexed next. They keep the
    // order of the file.
    ASSERT_EQ(onBoard.size(), 2u);
    EXPECT_EQ(onBoard[0].Coordinates, std::make_pair(0, 2));
    EXPECT_EQ(onBoard[1].Coordinates, std::make_pair(2, 0));
    EXPECT_EQ(log.Count(LogLevel::Error, "Night Crooked: cell record"), 4u);
}

TEST_F(LevelDataTest, EmptyArraysAreReportedWithTheAssetsName) {
    Write("WaveData", "Hollow", R"({"Portals": [{"EnemyGroups": [{"Prefab": "Walker"}]}, {"EnemyGroups": []}]})");
    Write("WaveData", "Bare", R"({})");
    Write("NightCollection", "Sparse", R"({"Capitols": [{"Name": "Nothing", "Nights": []}]})");
    // An empty or absent array is an error in the log, not a reason to refuse the asset, so all
    // three still load.
    ASSERT_NE(assets.Get<WaveData>("Hollow"), nullptr);
    ASSERT_NE(assets.Get<WaveData>("Bare"), nullptr);
    ASSERT_NE(assets.Get<NightCollection>("Sparse"), nullptr);
    // Indices in the messages count from 0: portal 1 is the second entry, the one with the empty
    // group list.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wave Hollow: portal 1 has no enemy groups"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wave Bare: no portal entries"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Night collection Sparse: chapter 0 has no nights"));
}

TEST_F(LevelDataTest, AMissingNightKeepsItsSlot) {
    Write("WaveData", "W", R"({"Portals": [{"EnemyGroups": [{"Prefab": "Walker"}]}]})");
    Write("NightData", "B", R"({"Waves": ["W"]})");
    Write("NightCollection", "Gap", R"({"Capitols": [{"Name": "One", "Nights": ["Missing", "B"]}]})");
    auto* collection = assets.Get<NightCollection>("Gap");
    ASSERT_NE(collection, nullptr);
    // The night that cannot be loaded leaves a null in its place. If it were dropped, "B" would
    // move to index 0 and the numbers of later nights would shift.
    EXPECT_EQ(collection->GetNight(0, 0), nullptr);
    EXPECT_EQ(collection->GetNight(0, 1), assets.Get<NightData>("B"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
}

TEST_F(LevelDataTest, AnUnknownCellTypeRefusesTheNight) {
    Write("NightData", "Odd", R"({"CellInfos": [{"Type": "Trampoline", "Coordinates": [0, 1]}]})");
    // A misspelt type name gives no night at all, and the log quotes the name so that it can be
    // found in the file.
    EXPECT_EQ(assets.Get<NightData>("Odd"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trampoline"));
}

TEST_F(LevelDataTest, ReadsChapterSkins) {
    Write("GameSkinData", "Skins", R"({"GameSkins": [{"Background": "bedroom_bg", "Carpet": "bedroom_rug"}, {}]})");
    auto* skins = assets.Get<GameSkinData>("Skins");
    ASSERT_NE(skins, nullptr);
    // The entry without any keys still takes a slot, so the position of a skin in the list does
    // not depend on how complete the others are.
    ASSERT_EQ(skins->GameSkins.size(), 2u);
    EXPECT_EQ(skins->GameSkins[0].Background, "bedroom_bg");
    EXPECT_EQ(skins->GameSkins[0].Carpet, "bedroom_rug");
    EXPECT_EQ(skins->GameSkins[1].Carpet, "");
}
