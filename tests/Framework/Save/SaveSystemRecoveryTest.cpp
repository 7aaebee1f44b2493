/*
 * Checks what the save system does when a file cannot be read or written. A file whose content
 * does not load is moved aside under a .corrupt name, and the values the state had before are
 * written in its place. A file that may not be opened stays as it is, and its state is not saved.
 * Failed writes are retried after growing waits while other states go on being saved. Many
 * failures are injected through AtomicFile::SetFaultForTests, a static setting that stays on until
 * it is set to None, at the latest by the test bed's destructor.
 */
#include "SaveSystemTestBed.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using engine::AtomicFile;
using engine::LogCapture;
using engine::LogLevel;
using savetest::FakeState;

namespace {

class SaveSystemRecoveryTest : public savetest::SaveSystemTestBed {};

constexpr const char* FreshText = R"({"Number":0,"Name":"fresh"})";

} // namespace

// Name also becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores. Text is the raw content of the file.
struct UnreadableFile {
    const char* Name;
    std::string Text;
};

class SaveSystemUnreadableFileTest : public savetest::SaveSystemTestBed,
                                     public testing::WithParamInterface<UnreadableFile> {};

TEST_P(SaveSystemUnreadableFileTest, IsKeptAsideAndTheStateStartsAfresh) {
    PutFile("Broken", GetParam().Text);
    PutFile("Fine", R"({"Number":5,"Name":"fine"})");
    auto& save = AddSaveSystem();
    FakeState broken, fine;
    // The capture has to exist before the registrations, because the file is loaded and its error
    // logged inside RegisterState.
    LogCapture log;
    save.RegisterState(broken, "Broken");
    save.RegisterState(fine, "Fine");

    EXPECT_TRUE(log.Contains(LogLevel::Error, FileOf("Broken").string()));
    EXPECT_EQ(Contents(SaveFolder() / "Broken.json.corrupt"), GetParam().Text);
    // In the LoadedHalfway case LoadState has already set Number to 12 when the missing name makes
    // it throw, so a 0 here shows that the earlier values were put back.
    EXPECT_EQ(broken.Number, 0);
    EXPECT_EQ(broken.Name, "fresh");
    EXPECT_EQ(FileText("Broken"), FreshText);
    EXPECT_EQ(fine.Number, 5); // one bad file does not stop the next state from loading

    broken.Number = 1; // and the recovered state is saved like any other
    Frame();
    EXPECT_EQ(FileText("Broken"), R"({"Number":1,"Name":"fresh"})");
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSystemUnreadableFileTest,
                         testing::Values(UnreadableFile{"Empty", ""},
                                         UnreadableFile{"Truncated", R"({"Number":12,"Na)"},
                                         UnreadableFile{"Garbage", std::string("\x01\xff") + " not json at all"},
                                         // the state has taken the number when it fails
                                         UnreadableFile{"LoadedHalfway", R"({"Number":12})"}),
                         [](const testing::TestParamInfo<UnreadableFile>& info) { return info.param.Name; });

TEST_F(SaveSystemRecoveryTest, ALaterUnreadableFileNeverReplacesAnEarlierOneKeptAside) {
    PutFile("Wallet", "first bad");
    // The suffix .1 is taken before anything goes wrong, so the three bad files have to land on
    // .corrupt, .corrupt.2 and .corrupt.3.
    std::ofstream(SaveFolder() / "Wallet.json.corrupt.1") << "someone else's";
    auto& save = AddSaveSystem();
    FakeState first, second, third;
    save.RegisterState(first, "Wallet");
    // The registration before this left a readable file behind, so it is overwritten to make the
    // next one fail too.
    PutFile("Wallet", "second bad");
    save.RegisterState(second, "Wallet");
    PutFile("Wallet", "third bad");
    save.RegisterState(third, "Wallet");
    EXPECT_EQ(Contents(SaveFolder() / "Wallet.json.corrupt"), "first bad");
    EXPECT_EQ(Contents(SaveFolder() / "Wallet.json.corrupt.1"), "someone else's");
    EXPECT_EQ(Contents(SaveFolder() / "Wallet.json.corrupt.2"), "second bad");
    EXPECT_EQ(Contents(SaveFolder() / "Wallet.json.corrupt.3"), "third bad");
    EXPECT_EQ(FileText("Wallet"), FreshText);
}

TEST_F(SaveSystemRecoveryTest, SomethingUnreadableInTheFilesPlaceIsKeptAsideToo) {
    // A directory with a child stands where the file belongs. It has to be moved as a whole, child
    // included, and not deleted.
    std::filesystem::create_directories(FileOf("Settings") / "inside");
    auto& save = AddSaveSystem();
    FakeState state(2, "defaults");
    save.RegisterState(state, "Settings");
    EXPECT_TRUE(std::filesystem::is_directory(SaveFolder() / "Settings.json.corrupt" / "inside"));
    EXPECT_EQ(FileText("Settings"), R"({"Number":2,"Name":"defaults"})");
}

TEST_F(SaveSystemRecoveryTest, AFailedPassIsRetriedAfterAWaitThatDoublesAndIsLoggedOncePerRunOfFailures) {
    auto& save = AddSaveSystem();
    FakeState state;
    save.RegisterState(state, "Progress");
    const std::string failure = "Could not save Progress";
    LogCapture log;
    // Quarter-second frames until the next write attempt; the waits are whole quarters.
    auto framesUntilAnAttempt = [&] {
        // SaveCount rises when the text is asked for, so it counts attempts whose write then
        // fails. The result 0 means no attempt in 100 frames, or 25 seconds, far longer than the
        // longest wait.
        int before = state.SaveCount;
        for (int frames = 1; frames <= 100; ++frames) {
            engine.Frame(0.25);
            if (state.SaveCount != before) return frames;
        }
        return 0;
    };

    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::BeforeRename);
    state.Number = 1;
    state.SaveCount = 0;
    engine.Frame(0.25);
    EXPECT_EQ(state.SaveCount, 1); // a change is written at once
    state.Number = 2;              // a change while waiting does not cut the wait short
    // Two frames of 0.25 make a wait of 0.5 seconds; the next ones are 1, 2 and 4 seconds.
    EXPECT_EQ(framesUntilAnAttempt(), 2);
    EXPECT_EQ(framesUntilAnAttempt(), 4);
    EXPECT_EQ(framesUntilAnAttempt(), 8);
    EXPECT_EQ(framesUntilAnAttempt(), 16);
    EXPECT_EQ(framesUntilAnAttempt(), 16);      // four seconds at most
    EXPECT_EQ(FileText("Progress"), FreshText); // the old file is still whole
    // Six attempts have failed by now, the first one and five retries, and still there is only one
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error, failure), 1u);

    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::None);
    // Clearing the fault does not shorten the wait that is already running.
    EXPECT_EQ(framesUntilAnAttempt(), 16); // no new change: the pass is retried because the last one failed
    EXPECT_EQ(FileText("Progress"), R"({"Number":2,"Name":"fresh"})");
    EXPECT_EQ(framesUntilAnAttempt(), 0); // saved once is enough

    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::WhileWriting);
    state.Number = 3;
    engine.Frame(0.25);
    EXPECT_EQ(framesUntilAnAttempt(), 2); // a new run of failures after a success starts again
    EXPECT_EQ(log.Count(LogLevel::Error, failure), 2u);
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::None);
    // The retry after 2 frames failed as well, so the wait doubled to 4 frames before this attempt
    // succeeds.
    EXPECT_EQ(framesUntilAnAttempt(), 4);
    EXPECT_EQ(FileText("Progress"), R"({"Number":3,"Name":"fresh"})");
}

TEST_F(SaveSystemRecoveryTest, AFailedWriteAtRegistrationIsRetriedAfterTheFirstWait) {
    auto& save = AddSaveSystem();
    FakeState state(3, "first run");
    // Set before registering, because a state without a file is written during RegisterState
    // itself.
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::BeforeFlush);
    LogCapture log;
    save.RegisterState(state, "Idle");
    EXPECT_EQ(FileText("Idle"), "<missing>");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not save Idle"));
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::None);
    // The first half of the delay must not bring a retry and the second half completes it. The
    // state never changes, so only the pending retry can write the file.
    engine.Frame(SaveSystem::FirstRetryDelay / 2);
    EXPECT_EQ(FileText("Idle"), "<missing>");
    engine.Frame(SaveSystem::FirstRetryDelay / 2);
    EXPECT_EQ(FileText("Idle"), R"({"Number":3,"Name":"first run"})");
}

TEST_F(SaveSystemRecoveryTest, AFileThatCannotBeWrittenDoesNotStopTheOthersInThePass) {
    auto& save = AddSaveSystem();
    FakeState blocked, free;
    save.RegisterState(blocked, "Blocked");
    save.RegisterState(free, "Free");
    // A non-empty directory in the file's place makes this one write fail, where an injected fault
    // could hit the write of Free as well.
    std::filesystem::remove(FileOf("Blocked"));
    std::filesystem::create_directories(FileOf("Blocked") / "in the way");
    LogCapture log;
    blocked.Number = 1;
    free.Number = 1;
    engine.Frame(0.25);
    EXPECT_EQ(FileText("Free"), R"({"Number":1,"Name":"fresh"})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not save Blocked"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Free"));

    // Neither state changes after this, so it is the retry that writes Blocked once the way is
    // clear.
    std::filesystem::remove_all(FileOf("Blocked"));
    engine.Frame(SaveSystem::FirstRetryDelay / 2);
    engine.Frame(SaveSystem::FirstRetryDelay / 2);
    EXPECT_EQ(FileText("Blocked"), R"({"Number":1,"Name":"fresh"})");
}

TEST_F(SaveSystemRecoveryTest, AFileThatMayNotBeReadIsLeftAsItIsAndItsStateIsNeverSaved) {
    const std::string locked = R"({"Number":7,"Name":"locked"})";
    PutFile("Locked", locked);
    auto& save = AddSaveSystem();
    FakeState lockedState, other;
    LogCapture log;
    // Tests run as root, which may read any file: the refusal comes from the file layer instead.
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::OpeningToRead);
    save.RegisterState(lockedState, "Locked");
    // Cleared before the second registration, so that the refusal concerns Locked alone.
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::None);
    save.RegisterState(other, "Other");
    EXPECT_TRUE(log.Contains(LogLevel::Error, FileOf("Locked").string()));
    EXPECT_EQ(lockedState.Text(), FreshText);
    lockedState.Number = 1;
    other.Number = 2;
    Frame();
    Frame();
    // Both states changed, but only Other may be written. Saving Locked would replace the 7 and
    // "locked", which were never read, with values that did not come from the file.
    EXPECT_EQ(FileText("Locked"), locked);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "Locked.json.corrupt"));
    EXPECT_EQ(FileText("Other"), other.Text());
}
