/*
 * Pins down what WaveSaver keeps: the chapter and night indices go into the saved text and the
 * digest, the wave into neither. The indices can be observed, so the tests also hear in which
 * order a load changes them.
 */
#include "Game/WaveSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WaveSaverTest, FirstStartText) {
    WaveSaver progress;
    EXPECT_EQ(progress.SaveState(), R"({"SavedCapitolIndex":0,"SavedNightIndex":0})");
}

TEST(WaveSaverTest, SavesChapterAndNightButNotTheWave) {
    WaveSaver progress;
    progress.CapitolIndex().SetValue(1);
    progress.NightIndex().SetValue(3);
    progress.WaveIndex.SetValue(4);
    EXPECT_EQ(progress.SaveState(), R"({"SavedCapitolIndex":1,"SavedNightIndex":3})");
}

TEST(WaveSaverTest, LoadingSetsTheChapterBeforeTheNight) {
    WaveSaver progress;
    std::vector<std::string> heard;
    auto chapter =
        progress.CapitolIndex().SubscribeToChanges([&](int v) { heard.push_back("chapter " + std::to_string(v)); });
    auto night =
        progress.NightIndex().SubscribeToChanges([&](int v) { heard.push_back("night " + std::to_string(v)); });
    // The text names the night first, so the order heard comes from LoadState and not from the
    // text. Whoever listens to the night can count on the chapter being set already.
    progress.LoadState(R"({"SavedNightIndex":2,"SavedCapitolIndex":1})");
    EXPECT_EQ(heard, (std::vector<std::string>{"chapter 1", "night 2"}));
}

TEST(WaveSaverTest, DigestFollowsBothIndices) {
    WaveSaver progress;
    auto start = progress.GetHash();
    progress.NightIndex().SetValue(1);
    auto afterNight = progress.GetHash();
    EXPECT_NE(afterNight, start);
    progress.CapitolIndex().SetValue(1);
    auto afterChapter = progress.GetHash();
    EXPECT_NE(afterChapter, afterNight);
    progress.WaveIndex.SetValue(5);
    EXPECT_EQ(progress.GetHash(), afterChapter);
}

TEST(WaveSaverTest, LoadingKeepsFieldsOfMissingOrWronglyTypedMembers) {
    WaveSaver progress;
    progress.LoadState(R"({"SavedCapitolIndex":1,"SavedNightIndex":4})");
    // The chapter has the wrong type and the night is absent, so both keep what the first text
    // gave them.
    progress.LoadState(R"({"SavedCapitolIndex":true,"Extra":[1]})");
    EXPECT_EQ(progress.CapitolIndex().Value(), 1);
    EXPECT_EQ(progress.NightIndex().Value(), 4);
}
