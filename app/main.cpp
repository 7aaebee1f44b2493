#include "GameBoot.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    bool Headless = false;
    long Frames = -1;
    std::string DataDir;
    std::string AssetsDir;
    std::string Window = "720x1280";
    std::string SafeArea = "0,0,0,0";
    std::string Screenshot;
};

/// Whole numbers separated by `separator`, each at least `minimum`; nullopt for anything else.
std::optional<std::vector<int>> ParseNumbers(std::string_view text, char separator, std::size_t count, int minimum) {
    std::vector<int> numbers;
    while (true) {
        auto end = text.find(separator);
        std::string_view part = text.substr(0, end);
        int value = 0;
        auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || rest != part.data() + part.size() || value < minimum)
            return std::nullopt;
        numbers.push_back(value);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<engine::PixelSize> ParseWindow(std::string_view text) {
    auto numbers = ParseNumbers(text, 'x', 2, 1);
    if (!numbers) return std::nullopt;
    return engine::PixelSize{(*numbers)[0], (*numbers)[1]};
}

std::optional<engine::SafeAreaInsets> ParseSafeArea(std::string_view text) {
    auto numbers = ParseNumbers(text, ',', 4, 0);
    if (!numbers) return std::nullopt;
    return engine::SafeAreaInsets{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

/// --assets, else the source tree's assets recorded at build time, else assets/ beside the program.
std::optional<std::filesystem::path> FindAssets(const Options& options, const char* argv0) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (!options.AssetsDir.empty()) candidates = {options.AssetsDir};
    else candidates = {NIGHTGATE_SOURCE_ASSETS, fs::absolute(argv0).parent_path() / "assets"};
    for (auto& candidate : candidates)
        if (fs::is_directory(candidate / "data")) return fs::absolute(candidate);
    engine::Log::ErrorF("No asset folder found (looked in {}); pass --assets DIR", candidates.front().string());
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Nightgate"};
    cli.add_flag("--headless", options.Headless, "Open no window and no audio device; fixed 1/60 s frames");
    cli.add_option("--frames", options.Frames, "Quit after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.DataDir, "Folder for saves, preferences, log and analytics");
    cli.add_option("--assets", options.AssetsDir, "Folder of the game's assets");
    cli.add_option("--window", options.Window, "The screen's size in pixels, WxH (default 720x1280)")
        ->check(CLI::Validator(
            [](std::string& text) { return ParseWindow(text) ? "" : "expected WxH, such as 720x1280"; }, "WxH"));
    cli.add_option("--safe-area", options.SafeArea, "Insets of the screen's edges in pixels, L,T,R,B")
        ->check(CLI::Validator(
            [](std::string& text) { return ParseSafeArea(text) ? "" : "expected L,T,R,B, such as 0,60,0,40"; },
            "L,T,R,B"));
    cli.add_option("--screenshot", options.Screenshot, "Write the last frame to this PNG file on exit");
    CLI11_PARSE(cli, argc, argv);

    auto dataFolder = engine::DataFolder::Prepare(options.DataDir);
    if (!dataFolder) return 1;
    engine::Log::OpenFile(*dataFolder);
    auto assets = FindAssets(options, argv[0]);
    if (!assets) return 1;

    engine::Engine engine;
    std::unique_ptr<engine::Application> application;
    try {
        application = std::make_unique<engine::Application>(
            engine, engine::ApplicationOptions{.Headless = options.Headless,
                                               .ScreenSize = *ParseWindow(options.Window),
                                               .SafeArea = *ParseSafeArea(options.SafeArea),
                                               .SpriteFolder = *assets / "sprites"});
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
        return 1;
    }
    BootGame(engine, {*dataFolder, *assets, options.Headless, {}});
    application->Run(options.Frames);
    int exitCode = 0;
    if (!options.Screenshot.empty() && !application->SaveScreenshot(options.Screenshot)) {
        engine::Log::ErrorF("The screenshot could not be written to {}", options.Screenshot);
        exitCode = 1;
    }
    engine.Shutdown();
    application.reset();
    engine::Log::Info("Nightgate quit");
    return exitCode;
}
