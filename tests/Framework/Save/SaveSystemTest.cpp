/*
 * Drives the save system through files and frames. Registering a state loads its file if there is
 * one and otherwise writes one; from then on a frame that finds a changed digest starts a pass
 * that writes the registered states together. The tests judge this by the file's text and by
 * SaveCount, which many of them set to 0 after registering because the first write may already
 * have raised it. The static calls Save, TryLoad, TryPopulate and ItemExists work on the same
 * folder without any registered state.
 */
#include "SaveSystemTestBed.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using savetest::FakeState;

namespace {

class SaveSystemTest : public savetest::SaveSystemTestBed {};

} // namespace

TEST_F(SaveSystemTest, CreationMakesTheSaveFolderWithItsParents) {
    // Neither "deep" nor "data" exists yet, so creating V1 has to create both parents as well.
    engine::DataFolder::Use(folder / "deep" / "data");
    AddSaveSystem();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "deep" / "data" / "V1"));
}

TEST_F(SaveSystemTest, CreationRemovesTheTemporaryFilesOfWritesCutShort) {
    PutFile("WaveSaver", "{}");
    // The first two names end in .json.tmp and two numbers, and have to go. The other two also
    // contain .tmp. but not that whole shape, so a looser match would delete files that are not
    // leftovers of a write.
    for (const char* name : {"WaveSaver.json.tmp.4242.0", "IdleSystem.json.tmp.17.12", "Notes.tmp.txt", "a.tmp.1"})
        std::ofstream(SaveFolder() / name) << "half";
    AddSaveSystem();
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "WaveSaver.json.tmp.4242.0"));
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "IdleSystem.json.tmp.17.12"));
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "Notes.tmp.txt"));
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "a.tmp.1"));
    EXPECT_EQ(FileText("WaveSaver"), "{}");
}

TEST_F(SaveSystemTest, RegisteringWithoutAFileWritesTheStateAtOnceEvenBeforeCreation) {
    SaveSystem save; // not on an object: its creation step never ran, so no folder exists yet
    FakeState state(3, "Ada");
    save.RegisterState(state, "WaveSaver");
    EXPECT_EQ(FileText("WaveSaver"), R"({"Number":3,"Name":"Ada"})"); // exactly the text, no newline
}

TEST_F(SaveSystemTest, RegisteringLoadsAnExistingFileAndLeavesItUntouched) {
    // The spaces inside the braces are not what SaveState produces, so even a rewrite with equal
    // values would show in the text.
    const std::string written = R"({ "Number": 9, "Name": "kept" })";
    PutFile("GameSettings", written);
    auto& save = AddSaveSystem();
    FakeState state;
    save.RegisterState(state, "GameSettings");
    EXPECT_EQ(state.Number, 9);
    EXPECT_EQ(state.Name, "kept");
    // SaveState may copy live values into saved fields, so loading must not be preceded by it.
    EXPECT_EQ(state.SaveCount, 0);
    Frame();
    Frame();
    // The recorded digest is that of the loaded values, so nothing was changed and nothing written.
    EXPECT_EQ(state.SaveCount, 0);
    EXPECT_EQ(FileText("GameSettings"), written);
}

TEST_F(SaveSystemTest, AnEmptyFileIsHandedToLoadStateAsTheEmptyText) {
    // FakeState would throw on an empty text, so this state accepts whatever it gets and keeps it.
    // Received starts as "<never called>" to tell an empty text that was handed over from a
    // LoadState that never ran.
    struct AcceptsAnything final : IHaveSaveState {
        Hash128 GetHash() const override { return {}; }
        void LoadState(const std::string& state) override { Received = state; }
        std::string SaveState() override { return "{}"; }
        std::string CurrentText() const override { return "{}"; }
        std::string Received = "<never called>";
    } state;
    PutFile("IdleSystem", "");
    AddSaveSystem().RegisterState(state, "IdleSystem");
    EXPECT_EQ(state.Received, "");
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "IdleSystem.json.corrupt"));
}

TEST_F(SaveSystemTest, AChangeReachesTheDiskOnTheNextFrameInOnePassWithEveryOtherFile) {
    auto& save = AddSaveSystem();
    FakeState wave(1, "wave"), wallet(2, "wallet");
    save.RegisterState(wave, "WaveSaver");
    save.RegisterState(wallet, "InventorySystem");
    wave.SaveCount = wallet.SaveCount = 0;
    Frame();
    // Registering already recorded both digests, so a frame without a change writes nothing.
    EXPECT_EQ(wave.SaveCount + wallet.SaveCount, 0);

    wallet.Number = 50; // made between frames: only the next frame's check may write it
    EXPECT_EQ(FileText("InventorySystem"), R"({"Number":2,"Name":"wallet"})");
    Frame();
    EXPECT_EQ(FileText("InventorySystem"), R"({"Number":50,"Name":"wallet"})");
    // Only wallet changed, yet wave is written too, because a pass covers all registered states
    // and not just the changed one.
    EXPECT_EQ(wave.SaveCount, 1);
    EXPECT_EQ(wallet.SaveCount, 1);
    Frame();
    EXPECT_EQ(wave.SaveCount, 1);
}

TEST_F(SaveSystemTest, ChangesBeforeTheFirstFrameAreDetectedLikeAnyOther) {
    auto& save = AddSaveSystem();
    FakeState state;
    save.RegisterState(state, "Upgrades");
    state.Name = "changed";
    Frame();
    EXPECT_EQ(FileText("Upgrades"), R"({"Number":0,"Name":"changed"})");
}

TEST_F(SaveSystemTest, TwoStatesChangedInOneFrameCauseTwoFullPasses) {
    auto& save = AddSaveSystem();
    FakeState first, second, untouched;
    save.RegisterState(first, "A");
    save.RegisterState(second, "B");
    save.RegisterState(untouched, "C");
    first.SaveCount = second.SaveCount = untouched.SaveCount = 0;
    first.Number = 1;
    second.Number = 2;
    Frame();
    // Each of the two changed digests starts a pass of its own over all three states, so even the
    // untouched one is asked for its text twice.
    EXPECT_EQ(first.SaveCount, 2);
    EXPECT_EQ(second.SaveCount, 2);
    EXPECT_EQ(untouched.SaveCount, 2);
    EXPECT_EQ(FileText("A"), first.Text());
    EXPECT_EQ(FileText("B"), second.Text());
}

TEST_F(SaveSystemTest, AChangeRevertedBeforeTheNextFrameWritesNothing) {
    auto& save = AddSaveSystem();
    FakeState state(4, "four");
    save.RegisterState(state, "A");
    state.SaveCount = 0;
    // Digests are compared when a frame runs, so 5 and "five" are never noticed, and by then 4 and
    // "four" match the recorded digest again.
    state.Number = 5;
    state.Name = "five";
    state.Number = 4;
    state.Name = "four";
    Frame();
    EXPECT_EQ(state.SaveCount, 0);
}

TEST_F(SaveSystemTest, ChangesOverSeveralFramesWriteOncePerFrameInWhichADigestDiffers) {
    auto& save = AddSaveSystem();
    FakeState state;
    save.RegisterState(state, "A");
    state.SaveCount = 0;
    struct Step {
        int Number;
        int PassesAfter;
    };
    // 0 is the recorded value; going back to an earlier value is a change all the same.
    const Step steps[] = {{1, 1}, {2, 2}, {2, 2}, {2, 2}, {0, 3}, {0, 3}};
    // Each step is compared with the digest saved last: 1 and 2 bring the passes to 2, the two
    // repeats of 2 add none, and 0 makes it 3 because 2 was the last value saved.
    for (const Step& step : steps) {
        state.Number = step.Number;
        Frame();
        EXPECT_EQ(state.SaveCount, step.PassesAfter) << "after setting " << step.Number;
        EXPECT_EQ(FileText("A"), state.Text());
    }
}

TEST_F(SaveSystemTest, TwoStatesUnderOneIdShareTheFileAndTheLaterRegistrationWins) {
    auto& save = AddSaveSystem();
    FakeState earlier(1, "earlier"), later(2, "later");
    save.RegisterState(earlier, "Shared");
    save.RegisterState(later, "Shared"); // finds the earlier one's file and loads it
    EXPECT_EQ(later.Number, 1);
    EXPECT_EQ(later.Name, "earlier");

    later.Name = "later";
    Frame();
    EXPECT_EQ(FileText("Shared"), R"({"Number":1,"Name":"later"})");
    earlier.Number = 7; // the earlier state's change is written first, then overwritten
    earlier.SaveCount = later.SaveCount = 0;
    Frame();
    // One pass writes both states into the one file in the order they were registered, so the 7
    // remains in memory only.
    EXPECT_EQ(earlier.SaveCount, 1);
    EXPECT_EQ(later.SaveCount, 1);
    EXPECT_EQ(FileText("Shared"), R"({"Number":1,"Name":"later"})");
}

TEST_F(SaveSystemTest, SaveTryLoadAndItemExistsWorkOnWholeFiles) {
    std::string json = "left over";
    EXPECT_FALSE(SaveSystem::ItemExists("Notes"));
    EXPECT_FALSE(SaveSystem::TryLoad("Notes", json));
    // A failed TryLoad empties the string, so a caller cannot mistake old content for the file's.
    EXPECT_EQ(json, "");

    // The first text is the longer one, so a write that did not cut the old file down would leave
    // a tail behind "second".
    EXPECT_TRUE(SaveSystem::Save("Notes", "first, and longer than the second"));
    EXPECT_TRUE(SaveSystem::Save("Notes", "second"));
    EXPECT_TRUE(SaveSystem::ItemExists("Notes"));
    EXPECT_TRUE(SaveSystem::TryLoad("Notes", json));
    EXPECT_EQ(json, "second");
    EXPECT_EQ(FileText("Notes"), "second");
}

TEST_F(SaveSystemTest, ChangingTheDataFolderMovesTheSaveFolder) {
    EXPECT_TRUE(SaveSystem::Save("Item", "one"));
    // The folder is looked up for each call. FileText still reads below the first folder, where
    // "one" has to remain.
    engine::DataFolder::Use(folder / "other");
    EXPECT_TRUE(SaveSystem::Save("Item", "two"));
    EXPECT_EQ(FileText("Item"), "one");
    EXPECT_EQ(Contents(folder / "other" / "V1" / "Item.json"), "two");
}

namespace {

struct Record {
    int Level = 0;
    std::string Hero;
    int NotInTheFile = 7;
};

// The JSON library finds this function through Record's namespace, so the two have to stay
// together. A missing member makes at() throw, which the bad-file test relies on: {"Level":4}
// fails at Hero, after Level has been set.
void from_json(const nlohmann::ordered_json& json, Record& record) {
    json.at("Level").get_to(record.Level);
    json.at("Hero").get_to(record.Hero);
}

} // namespace

TEST_F(SaveSystemTest, TryPopulateFillsTheExistingRecordInPlace) {
    Record record;
    // There is no file yet, and that is reported as false.
    EXPECT_FALSE(SaveSystem::TryPopulate("Record", record));

    PutFile("Record", R"({"Level":3,"Hero":"Mira"})");
    EXPECT_TRUE(SaveSystem::TryPopulate("Record", record));
    EXPECT_EQ(record.Level, 3);
    EXPECT_EQ(record.Hero, "Mira");
    EXPECT_EQ(record.NotInTheFile, 7);
}

TEST_F(SaveSystemTest, TryPopulateReportsABadFileByItsResultAndALoggedException) {
    struct Case {
        const char* Name;
        const char* Text;
    };
    const Case cases[] = {{"not JSON", "{\"Level\":"}, {"a member missing", R"({"Level":4})"}};
    for (const Case& c : cases) {
        PutFile("Record", c.Text);
        Record record;
        // A new capture for each case, so that the exception logged for one cannot satisfy the
        // check of the next.
        LogCapture log;
        EXPECT_FALSE(SaveSystem::TryPopulate("Record", record)) << c.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Exception, "TryPopulate of Record")) << c.Name;
    }
}
