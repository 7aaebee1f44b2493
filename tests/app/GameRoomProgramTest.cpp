/*
 * Runs the real program in the Game room, with a data folder prepared so that the tutorials are
 * already done. One test records a tap, plays the recording back, and compares the recording with
 * its script and the two last pictures with each other. The other starts from a saved chapter that
 * does not exist and reads the exit code, the log and the save file afterwards. The runs share no
 * state except the recording passed from the first to the second.
 */
#include "app/NightgateProcess.h"
#include "engine/render/ScratchFolder.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::testing::ScratchFolder;

namespace {

// A file that cannot be opened gives an empty text instead of an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A data folder past both tutorials, optionally with a saved chapter and night.
std::filesystem::path PlayerData(const ScratchFolder& folder, const std::string& name,
                                 const std::string& waveSaver = {}) {
    auto data = folder.Path() / name;
    std::filesystem::create_directories(data / "V1");
    std::ofstream(data / "prefs.json") << R"({"gameTutorial":0,"tutorial":0})";
    if (!waveSaver.empty()) std::ofstream(data / "V1" / "WaveSaver.json") << waveSaver;
    return data;
}

// Each `name` gets its own picture and its own data folder, so a run cannot be affected by what
// another one saved. A failed run or an unreadable picture is reported here, and the caller gets
// an empty image.
engine::Image GameShot(const ScratchFolder& folder, const std::string& name, std::vector<std::string> extra) {
    auto shot = folder.Path() / (name + ".png");
    std::vector<std::string> arguments{"--headless",  "--room",     "Game",
                                       "--frames",    "240",        "--screenshot",
                                       shot.string(), "--data-dir", PlayerData(folder, "data-" + name).string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    EXPECT_EQ(RunNightgate(arguments), 0) << name;
    auto image = engine::Image::Load(shot);
    EXPECT_TRUE(image.has_value()) << name;
    return image ? *image : engine::Image();
}

TEST(GameRoomProgram, ARecordedTapOnTheBoardReplaysToTheSameBoard) {
    ScratchFolder folder;
    // A free cell in the middle of the board, under the portal's column.
    auto script = folder.Write("tap.jsonl", R"({"frame":90,"finger":0,"phase":"began","x":360,"y":327}
{"frame":93,"finger":0,"phase":"ended","x":360,"y":327}
)");
    auto recording = folder.Path() / "recorded.jsonl";
    engine::Image tapped = GameShot(folder, "tapped", {"--input", script.string(), "--record", recording.string()});
    engine::Image replayed = GameShot(folder, "replayed", {"--input", recording.string()});

    // Compares the whole text, so the recorder must write the same keys in the same order and form
    // as the script, down to the last newline.
    EXPECT_EQ(ReadText(recording), ReadText(script));
    // Two empty images would compare equal, so the comparison is worth something only if there is
    // a real picture.
    ASSERT_GT(tapped.Width(), 0);
    EXPECT_TRUE(tapped.Width() == replayed.Width() && tapped.Height() == replayed.Height() &&
                tapped.Pixels() == replayed.Pixels());
}

TEST(GameRoomProgram, ASavedChapterThatNamesNoNightStillRunsAndSaysWhich) {
    ScratchFolder folder;
    // Chapter index 99 is the value the log has to name; the night index 0 is an ordinary one.
    auto data = PlayerData(folder, "data", R"({"SavedCapitolIndex":99,"SavedNightIndex":0})");
    NightgateRun run =
        RunNightgateFully({"--headless", "--room", "Game", "--frames", "120", "--data-dir", data.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string log = ReadText(data / "nightgate.log");
    EXPECT_NE(log.find("[error]"), std::string::npos) << log;
    EXPECT_NE(log.find("99"), std::string::npos) << log;
    // The program must carry on without writing over the saved progress, even though it could not
    // use it.
    EXPECT_EQ(ReadText(data / "V1" / "WaveSaver.json"), R"({"SavedCapitolIndex":99,"SavedNightIndex":0})");
}

} // namespace
