
#include "GameBoot.h"

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>

namespace {

struct Options {
    bool Headless = false;
    long Frames = -1;
    std::string DataDir;
    std::string AssetsDir;
};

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
    CLI11_PARSE(cli, argc, argv);

    auto dataFolder = engine::DataFolder::Prepare(options.DataDir);
    if (!dataFolder) return 1;
    engine::Log::OpenFile(*dataFolder);
    auto assets = FindAssets(options, argv[0]);
    if (!assets) return 1;

    engine::Engine engine;
    BootGame(engine, {*dataFolder, *assets, options.Headless});
    for (long frame = 0; !engine.QuitRequested() && (options.Frames < 0 || frame < options.Frames); ++frame)
        engine.Frame(1.0 / 60);
    engine.Shutdown();
    engine::Log::Info("Nightgate quit");
    return 0;
}
