/*
 * Checks that an interrupted write leaves a file either wholly old or wholly new. One test makes
 * the write fail at a chosen step inside the process; the other forks a child that rewrites
 * several files without pause, kills it after a random delay and reads every file back. Parent and
 * child work on the same folder, and a pipe reports the child's start.
 */
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

/// Two versions of a save, each valid JSON and large enough that a write takes a while.
std::string Version(const std::string& name) {
    // "old" and "new" give texts of equal length, so a mixture of the two could still be valid
    // JSON of the right size. Only a comparison with both whole texts reveals it.
    return nlohmann::json{{"version", name}, {"padding", std::string(64 * 1024, name[0])}}.dump();
}

bool HasTemporaryFile(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) return true;
    return false;
}

class AtomicFileFault : public testing::TestWithParam<AtomicFile::FaultStep> {
protected:
    // The fault is set by a static call and would outlast the test; clearing it here works even
    // when an assertion has ended the body early.
    void TearDown() override { AtomicFile::SetFaultForTests(AtomicFile::FaultStep::None); }
};

} // namespace

TEST_P(AtomicFileFault, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    TempFolder folder;
    auto file = folder / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, Version("old")));
    LogCapture log;

    AtomicFile::SetFaultForTests(GetParam());
    EXPECT_FALSE(AtomicFile::Write(file, Version("new")));

    EXPECT_EQ(AtomicFile::Read(file), Version("old"));
    EXPECT_FALSE(HasTemporaryFile(folder.Path()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
}

INSTANTIATE_TEST_SUITE_P(EachStep, AtomicFileFault,
                         testing::Values(AtomicFile::FaultStep::WhileWriting, AtomicFile::FaultStep::BeforeFlush,
                                         AtomicFile::FaultStep::BeforeRename),
                         [](const auto& info) {
                             // GoogleTest builds test names from these strings, so they must be
                             // unique and made of letters, digits and underscores.
                             switch (info.param) {
                             case AtomicFile::FaultStep::WhileWriting: return "WhileWriting";
                             case AtomicFile::FaultStep::BeforeFlush: return "BeforeFlush";
                             case AtomicFile::FaultStep::BeforeRename: return "BeforeRename";
                             default: return "None";
                             }
                         });

namespace {

constexpr int FileCount = 3;

std::filesystem::path FileAt(const TempFolder& folder, int index) {
    return folder / ("save" + std::to_string(index) + ".json");
}

/// The child's whole life: say it has started, then rewrite every file with alternating versions
/// until killed. It never returns into the test framework; the write cap only stops an orphan.
[[noreturn]] void RewriteUntilKilled(const TempFolder& folder, int startedPipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const std::array<std::string, 2> versions{Version("old"), Version("new")};
    char started = 1;
    // `_exit` ends the child without running exit handlers or flushing the buffers copied from the
    // test process. Any exit of its own, with code 0, 2 or 3, is reported as a failure by the
    // parent, which expects a death by signal.
    if (::write(startedPipe, &started, 1) != 1) ::_exit(2);
    // Files and rounds alternate: round 0 writes old, new, old and round 1 writes new, old, new,
    // so from one round to the next a file's contents change.
    for (int round = 0; round < 100'000; ++round)
        for (int index = 0; index < FileCount; ++index)
            if (!AtomicFile::Write(FileAt(folder, index), versions[(round + index) % 2])) ::_exit(3);
    ::_exit(0);
}

/// Forks the writer, lets it run for `delay` after it has started, and kills it.
void KillWriterAfter(const TempFolder& folder, std::chrono::microseconds delay) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        RewriteUntilKilled(folder, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char started = 0;
    // Blocks until the child has started, so the delay counts from there. The parent's write end
    // is closed by now; if the child died early, the read returns 0 instead of waiting for ever.
    EXPECT_EQ(::read(pipeEnds[0], &started, 1), 1);
    ::close(pipeEnds[0]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    // Once this returns the child is gone, so nothing writes while the caller reads the files.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;
}

} // namespace

TEST(AtomicFileCrash, AKilledWriterLeavesEveryFileWholeInOneOfItsVersions) {
    TempFolder folder;
    for (int index = 0; index < FileCount; ++index)
        ASSERT_TRUE(AtomicFile::Write(FileAt(folder, index), Version("old")));
    const std::string oldText = Version("old");
    const std::string newText = Version("new");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(500, 5000);

    for (int kill = 0; kill < 5; ++kill) {
        auto delay = std::chrono::microseconds(delayMicroseconds(random));
        KillWriterAfter(folder, delay);
        for (int index = 0; index < FileCount; ++index) {
            auto text = AtomicFile::Read(FileAt(folder, index));
            ASSERT_TRUE(text.has_value()) << FileAt(folder, index);
            // The delay differs from run to run, so the message gives it along with the round.
            EXPECT_TRUE(nlohmann::json::accept(*text)) << "kill " << kill << " after " << delay.count() << " us";
            EXPECT_TRUE(*text == oldText || *text == newText) << "kill " << kill << ", file " << index;
        }
    }
}
