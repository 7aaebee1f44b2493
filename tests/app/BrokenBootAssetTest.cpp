/*
 * Starts the real program on a private copy of the assets with one data file spoiled, and checks
 * whether it carries on or stops. Each test breaks a file, runs the program to its end, and then
 * reads the exit code, the log or the standard error. A broken animation must not hold up the
 * start, while a broken room list or first room must end it with an error.
 */
#include "app/NightgateProcess.h"
#include "engine/render/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using engine::testing::ScratchFolder;

namespace {

/// A copy of the shipped assets with one data file broken, and a data folder to run in.
class BrokenBootAssetTest : public ::testing::Test {
protected:
    BrokenBootAssetTest() {
        std::filesystem::copy(NIGHTGATE_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    }

    // Opening the stream cuts the file to nothing before the text goes in. The temporary stream is
    // closed at the end of the statement, so the program finds the whole text on disk.
    void Break(const std::string& dataFile) const { std::ofstream(assets / "data" / dataFile) << "{ not json"; }

    NightgateRun Run(int frames) const {
        return RunNightgateFully({"--headless", "--frames", std::to_string(frames), "--assets", assets.string(),
                                  "--data-dir", data.string()});
    }

    // Gives an empty text when there is no log, which makes the searches for its lines fail.
    std::string Log() const {
        std::ifstream file(data / "nightgate.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    ScratchFolder folder;
    // Both paths are built from `folder`, so it has to stay declared before them: members are
    // initialized in the order of declaration.
    std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::path data = folder.Path() / "data";
};

TEST_F(BrokenBootAssetTest, WithoutItsAnimationTheStartScreenStillMovesOnAfterItsTime) {
    Break("AnimatorController/StartScreen.json");
    NightgateRun run = Run(600);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(Log().find("StartScreen"), std::string::npos);
    EXPECT_NE(Log().find("Room : Tutorial Loaded!"), std::string::npos) << Log();
}

TEST_F(BrokenBootAssetTest, AnUnreadableRoomListOrFirstRoomStopsTheProgramWithAnError) {
    for (const char* file : {"Managers/_RoomManager.json", "Room/Tutorial.json"}) {
        SCOPED_TRACE(file);
        // Keeps the intact file so that it can be put back at the end of the pass. Otherwise the
        // second pass would run with two broken files and could not tell which one stopped the
        // program.
        std::filesystem::copy_file(assets / "data" / file, folder.Path() / "kept.json",
                                   std::filesystem::copy_options::overwrite_existing);
        Break(file);
        NightgateRun run = Run(600);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_NE(run.Errors.find("cannot start"), std::string::npos) << run.Errors;
        std::filesystem::copy_file(folder.Path() / "kept.json", assets / "data" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
