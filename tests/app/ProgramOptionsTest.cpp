/*
 * Checks how the program treats its command line and its data folder before the game starts. The
 * tests start the real binary and look at the exit code, the standard error and what is left in
 * the folder. Bad option values and an unknown room end with code 2, while a data folder in use
 * ends with code 1.
 */
#include "app/NightgateProcess.h"
#include "engine/render/ScratchFolder.h"

#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using engine::testing::ScratchFolder;

namespace {

struct BadOption {
    std::vector<std::string> Arguments;
    const char* Says;
};

TEST(ProgramOptions, BadValuesAreRefusedWithAShortMessageBeforeAnythingStarts) {
    // Several values sit just past a limit: 9223372036854775808 is 2^63, one more than a signed
    // 64-bit number holds, and 4294967296 is 2^32, one more than an unsigned 32-bit number holds.
    // Others, such as "+5" and " 5", are forms that common number parsers accept but the program
    // must refuse.
    const BadOption cases[] = {
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "1e99"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--frames", "9223372036854775808"}, "--frames"},
        {{"--frames", "+5"}, "--frames"},
        {{"--frames", " 5"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--window", "+720x1280"}, "--window"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets", ""}, "--assets"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--input", ""}, "--input"},
    };
    ScratchFolder folder;
    auto data = folder.Path() / "data";
    for (const BadOption& bad : cases) {
        SCOPED_TRACE(bad.Arguments[0] + " '" + bad.Arguments[1] + "'");
        // A usable data folder comes first and the bad option after it, so the case with an empty
        // --data-dir gives that option twice and must still be refused.
        std::vector<std::string> arguments{"--headless", "--data-dir", data.string()};
        arguments.insert(arguments.end(), bad.Arguments.begin(), bad.Arguments.end());
        NightgateRun run = RunNightgateFully(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_NE(run.Errors.find(bad.Says), std::string::npos) << run.Errors;
        EXPECT_LT(run.Errors.size(), 200u) << run.Errors;
        // The test does not create this folder, so finding it would mean that the program had gone
        // on past its options.
        EXPECT_FALSE(std::filesystem::exists(data));
    }
}

TEST(ProgramOptions, TheLargestFrameCountAndSeedAreTaken) {
    ScratchFolder folder;
    // 4294967295 is 2^32 - 1, the largest seed that fits in 32 bits. A count of zero frames must
    // also end the program normally.
    EXPECT_EQ(RunNightgate({"--headless", "--frames", "0", "--seed", "4294967295", "--data-dir",
                            (folder.Path() / "data").string()}),
              0);
}

TEST(ProgramOptions, ASecondCopyOnTheSameDataFolderSaysItIsInUseAndTouchesNothing) {
    ScratchFolder folder;
    auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    // The test itself holds the lock in place of a first running copy, so there is no second
    // process to time or to stop.
    auto firstCopy = engine::DataFolderLock::Take(data);
    ASSERT_TRUE(firstCopy.has_value());

    NightgateRun second = RunNightgateFully({"--headless", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_NE(second.Errors.find("in use"), std::string::npos) << second.Errors;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data)) left.push_back(entry.path().filename());
    // Only the lock file may be there. A log or a save written by the refused copy would show up
    // as a further entry.
    EXPECT_EQ(left, std::vector<std::string>{engine::DataFolderLock::FileName});

    // Gives the lock back. The same command then succeeds on the same folder, which shows that the
    // lock alone had stopped it.
    firstCopy.reset();
    EXPECT_EQ(RunNightgate({"--headless", "--frames", "5", "--data-dir", data.string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(data / "nightgate.log"));
}

TEST(ProgramOptions, AnUnknownRoomStopsTheProgramWithItsName) {
    ScratchFolder folder;
    NightgateRun run = RunNightgateFully(
        {"--headless", "--frames", "5", "--room", "Attic", "--data-dir", (folder.Path() / "data").string()});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Errors.find("Attic"), std::string::npos) << run.Errors;
}

} // namespace
