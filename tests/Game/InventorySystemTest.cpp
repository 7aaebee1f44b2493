/*
 * Drives a wallet of essence and dust through gains, spends, saving and loading, and reads the
 * result back from its observable values, its plain counter and the log. Most tests need nothing
 * but a wallet of their own. The fixture near the end adds real files and a SaveSystem, where
 * registering the wallet is what loads it, so the file and the log capture must both be in place
 * before that call.
 */
#include "Game/InventorySystem.h"

#include "Game/ProgressTestBed.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

using engine::LogLevel;

TEST(InventorySystemTest, FirstStartText) {
    InventorySystem wallet;
    // Pins the key names and their order in the save text; the dust balance has no key of its own.
    EXPECT_EQ(wallet.SaveState(), R"({"TemporaryEssence":0,"DreamEssenceCount":0})");
}

TEST(InventorySystemTest, SpendsOnlyWhatTheBalanceCovers) {
    struct Case {
        int balance;
        int spend;
        int after;
        std::size_t warnings;
    };
    // A spend is all or nothing: 99 - 100 leaves 99 and warns once, while 100 - 100 shows that the
    // exact balance is enough. Spending 0 from an empty wallet is no overspend.
    const Case cases[] = {{100, 100, 0, 0}, {99, 100, 99, 1}, {100, 30, 70, 0}, {0, 0, 0, 0}};
    for (auto& c : cases) {
        InventorySystem wallet;
        wallet.GainEssence(c.balance);
        wallet.GainDust(c.balance);
        engine::LogCapture log;
        wallet.SpendEssence(c.spend);
        wallet.SpendDust(c.spend);
        EXPECT_EQ(wallet.DreamEssence.Value(), c.after) << c.balance << " - " << c.spend;
        EXPECT_EQ(wallet.DreamDust().Value(), c.after) << c.balance << " - " << c.spend;
        // Essence and dust are each spent once per case, so one refusal expected per balance makes
        // two warnings.
        EXPECT_EQ(log.Count(LogLevel::Warning, InventorySystem::OverspendWarning), 2 * c.warnings);
    }
}

TEST(InventorySystemTest, RefusesANegativeSpend) {
    InventorySystem wallet;
    wallet.GainEssence(50);
    wallet.GainDust(50);
    engine::LogCapture log;
    wallet.SpendEssence(-10);
    wallet.SpendDust(-10);
    EXPECT_EQ(wallet.DreamEssence.Value(), 50);
    EXPECT_EQ(wallet.DreamDust().Value(), 50);
    // One warning comes from each of the two spends.
    EXPECT_EQ(log.Count(LogLevel::Warning, "negative amount"), 2u);
}

TEST(InventorySystemTest, GainDustAlsoCountsTemporaryEssence) {
    InventorySystem wallet;
    wallet.GainDust(5);
    wallet.GainDust(5);
    EXPECT_EQ(wallet.DreamDust().Value(), 10);
    EXPECT_EQ(wallet.TemporaryEssence, 10);
    // Clearing one counter must leave the other at 10, which proves they are stored apart although
    // GainDust raises both.
    wallet.TemporaryEssence = 0;
    EXPECT_EQ(wallet.DreamDust().Value(), 10);
}

TEST(InventorySystemTest, DigestFollowsEssenceButNotTemporaryEssence) {
    InventorySystem wallet;
    auto before = wallet.GetHash();
    wallet.TemporaryEssence = 77;
    EXPECT_EQ(wallet.GetHash(), before);
    wallet.GainEssence(1);
    EXPECT_NE(wallet.GetHash(), before);
}

TEST(InventorySystemTest, LoadingSetsEssenceForItsSubscribers) {
    InventorySystem wallet;
    std::vector<int> heard;
    auto subscription = wallet.DreamEssence.Subscribe([&](int value) { heard.push_back(value); });
    wallet.LoadState(R"({"TemporaryEssence":3,"DreamEssenceCount":250})");
    EXPECT_EQ(wallet.DreamEssence.Value(), 250);
    // The leading 0 is the current value, delivered on subscribing; the load then adds a single
    // 250.
    EXPECT_EQ(heard, (std::vector<int>{0, 250}));
    EXPECT_EQ(wallet.SaveState(), R"({"TemporaryEssence":3,"DreamEssenceCount":250})");
}

TEST(InventorySystemTest, LoadingToleratesMissingUnknownAndWronglyTypedMembers) {
    InventorySystem wallet;
    // Values other than zero let the test tell a member left alone from one reset to its default.
    wallet.LoadState(R"({"TemporaryEssence":8,"DreamEssenceCount":40})");
    // Careless conversion would show here: 12.5 would be cut to 12, and 4294967296 is 2^32, which
    // wraps to 0 in 32 bits.
    for (const char* text : {R"({"TemporaryEssence":"lots","Gold":5,"DreamEssenceCount":12.5})",
                             R"({"TemporaryEssence":null,"DreamEssenceCount":4294967296})", "{}"}) {
        wallet.LoadState(text);
        EXPECT_EQ(wallet.TemporaryEssence, 8) << text;
        EXPECT_EQ(wallet.DreamEssence.Value(), 40) << text;
    }
}

TEST(InventorySystemTest, TextThatIsNoJsonObjectFailsToLoad) {
    InventorySystem wallet;
    // An empty text, an object cut off before its brace, and valid JSON that is an array.
    for (const char* text : {"", "{\"TemporaryEssence\":1", "[1,2]"})
        EXPECT_THROW(wallet.LoadState(text), std::exception) << text;
}

class InventoryFileTest : public progresstest::ProgressTestBed {};

TEST_F(InventoryFileTest, AMemberThatCannotBeReadIsLoggedAndItsFileKeptBesideTheSave) {
    for (const char* text : {R"({"TemporaryEssence":5,"DreamEssenceCount":"250"})",
                             R"({"TemporaryEssence":5,"DreamEssenceCount":3000000000})",
                             R"({"TemporaryEssence":5,"DreamEssenceCount":2.5})"}) {
        SCOPED_TRACE(text);
        // Clears the rewritten save and the copy left by the case before, which could otherwise
        // satisfy the checks.
        std::filesystem::remove_all(dataFolder / "V1");
        PutFile("InventorySystem", text);
        engine::LogCapture log;
        InventorySystem wallet;
        Root().AddComponent<SaveSystem>().RegisterState(wallet, "InventorySystem");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, FileOf("InventorySystem").string()));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "DreamEssenceCount"));
        std::ifstream aside(FileOf("InventorySystem").string() + ".corrupt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        EXPECT_EQ(wallet.TemporaryEssence, 5);
        // The save is written anew from the wallet: the readable 5 survives, and the unreadable
        // count falls back to 0.
        EXPECT_EQ(FileText("InventorySystem"), R"({"TemporaryEssence":5,"DreamEssenceCount":0})");
    }
}

TEST(InventorySystemTest, GainsStopAtTheLimitsOfTheCounters) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    InventorySystem wallet;
    wallet.LoadState(R"({"TemporaryEssence":2147483647,"DreamEssenceCount":2147483647})");
    wallet.GainEssence(1);
    // Dust climbs from 0 to the maximum while TemporaryEssence, loaded at the maximum, has to hold
    // there.
    wallet.GainDust(most);
    wallet.GainDust(1);
    EXPECT_EQ(wallet.DreamEssence.Value(), most);
    EXPECT_EQ(wallet.DreamDust().Value(), most);
    EXPECT_EQ(wallet.TemporaryEssence, most);
    wallet.DreamEssence.SetValue(least);
    wallet.GainEssence(-1);
    wallet.GainDust(least); // most + least is -1
    // Both counters stand at -1 here, so adding the minimum again would pass below the range of
    // int; they stop at the minimum.
    wallet.GainDust(least);
    EXPECT_EQ(wallet.DreamEssence.Value(), least);
    EXPECT_EQ(wallet.DreamDust().Value(), least);
    EXPECT_EQ(wallet.TemporaryEssence, least);
}
