/*
 * Checks the touch files that the program reads with --input and writes with --record. The first
 * test feeds it files with one bad line each and expects it to stop before it creates its data
 * folder, naming the file and the line. The second runs the main menu three times: without
 * touches, with a scripted tap that is also recorded, and with that recording. The third run
 * depends on the file left by the second, so their order matters.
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

struct BadInput {
    const char* Text;
    const char* Says;
};

TEST(TouchReplay, ABadInputFileStopsTheProgramBeforeItStartsNamingTheFileAndLine) {
    const char* good = R"({"frame":1,"finger":0,"phase":"began","x":10,"y":20})";
    const BadInput cases[] = {
        {"{\"frame\":1,", "line 2"},
        {R"({"frame":2,"finger":0,"phase":"tap","x":1,"y":2})", "unknown phase"},
        {R"({"frame":2,"finger":0,"x":1,"y":2})", "\"phase\" is missing"},
        {R"({"frame":2,"phase":"moved","x":1,"y":2})", "\"finger\" is missing"},
        {R"({"frame":2,"finger":0,"phase":"moved","x":"1","y":2})", "\"x\""},
        {R"({"frame":-2,"finger":0,"phase":"moved","x":1,"y":2})", "\"frame\""},
        {R"({"frame":0,"finger":0,"phase":"ended","x":1,"y":2})", "frame 0 comes after frame 1"},
    };
    ScratchFolder folder;
    auto data = folder.Path() / "data";
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.Text);
        auto input = folder.Write("touches.jsonl", std::string(good) + "\n" + bad.Text + "\n");
        NightgateRun run =
            RunNightgateFully({"--headless", "--frames", "5", "--input", input.string(), "--data-dir", data.string()});
        EXPECT_EQ(run.ExitCode, 2);
        // Looks for the path and the line number as one piece, so the message must tie them
        // together.
        EXPECT_NE(run.Errors.find(input.string() + ", line 2"), std::string::npos) << run.Errors;
        EXPECT_NE(run.Errors.find(bad.Says), std::string::npos) << run.Errors;
        EXPECT_FALSE(std::filesystem::exists(data));
    }
    // No frame limit is given, so the program has to end by itself because of the missing file. If
    // it ran on, the helper would stop it after a minute and report -1 instead of 2.
    NightgateRun missing = RunNightgateFully(
        {"--headless", "--input", (folder.Path() / "none.jsonl").string(), "--data-dir", data.string()});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_NE(missing.Errors.find("none.jsonl"), std::string::npos) << missing.Errors;
}

// Skips empty lines, so a trailing newline makes no difference when two files are compared.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

/// Runs the main menu for 150 frames with extra arguments and returns its last frame.
engine::Image MainMenuShot(const ScratchFolder& folder, const std::string& name, std::vector<std::string> extra) {
    auto shot = folder.Path() / (name + ".png");
    std::vector<std::string> arguments{"--headless",  "--room",     "MainMenu",
                                       "--frames",    "150",        "--screenshot",
                                       shot.string(), "--data-dir", (folder.Path() / ("data-" + name)).string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    // A failure here is recorded but does not end the test. The caller then gets an empty image if
    // no picture can be loaded.
    EXPECT_EQ(RunNightgate(arguments), 0) << name;
    auto image = engine::Image::Load(shot);
    EXPECT_TRUE(image.has_value()) << name;
    return image ? *image : engine::Image();
}

// The sizes are compared as well as the pixels, because pictures of 2 by 8 and 4 by 4 hold the
// same number of pixels. Two empty images count as the same.
bool SamePixels(const engine::Image& a, const engine::Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

TEST(TouchReplay, ARecordedTapOnAMenuButtonReplaysToTheSameScreen) {
    ScratchFolder folder;
    // The settings button in the main menu's top bar.
    auto script = folder.Write("tap.jsonl", R"({"frame":30,"finger":0,"phase":"began","x":76,"y":64}
{"frame":32,"finger":0,"phase":"ended","x":76,"y":64}
)");
    auto recording = folder.Path() / "recorded.jsonl";
    // The same room and number of frames without a tap, as the picture that the tap has to change.
    engine::Image untouched = MainMenuShot(folder, "untouched", {});
    engine::Image tapped = MainMenuShot(folder, "tapped", {"--input", script.string(), "--record", recording.string()});
    engine::Image replayed = MainMenuShot(folder, "replayed", {"--input", recording.string()});

    EXPECT_EQ(Lines(recording), Lines(script));
    // Without this check a tap that missed the button would pass, since its replay would miss in
    // the same way and give the same picture.
    EXPECT_FALSE(SamePixels(tapped, untouched)) << "the tap opened nothing";
    EXPECT_TRUE(SamePixels(replayed, tapped));
}

} // namespace
