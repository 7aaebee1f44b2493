/*
 * Takes the game from the command line to an exit code. The start is one straight line: touch
 * script, data folder, its lock, log file, assets, touch recorder, application, game boot. A step
 * that fails before the boot returns at once, so later steps can rely on the earlier ones. The
 * application and the boot share one engine, and after the boot every outcome passes through the
 * same shutdown.
 */
#include "GameBoot.h"
#include "OptionText.h"
#include "ProgramOptions.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/TouchRecorder.h"
#include "engine/platform/TouchScript.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// Bad options and files the player named end the run with this code, before anything starts.
constexpr int UsageError = 2;

/// --assets, else the source tree's assets recorded at build time, else assets/ beside the program.
std::optional<std::filesystem::path> FindAssets(const ProgramOptions& options, const char* argv0) {
    namespace fs = std::filesystem;
    // A folder counts only if it holds a `data` subfolder. With --assets given it is the sole
    // candidate, so a mistyped folder ends in an error and is not quietly replaced by one of the
    // defaults.
    std::vector<fs::path> candidates;
    if (!options.AssetsDir.empty()) candidates = {options.AssetsDir};
    else candidates = {NIGHTGATE_SOURCE_ASSETS, fs::absolute(argv0).parent_path() / "assets"};
    for (auto& candidate : candidates)
        if (fs::is_directory(candidate / "data")) return fs::absolute(candidate);
    engine::Log::ErrorF("No asset folder found (looked in {}); pass --assets DIR", candidates.front().string());
    return std::nullopt;
}

/// The touches to replay; nullopt, logged, when the file is bad. No file named: an empty script.
std::optional<engine::TouchScript> ReadInput(const ProgramOptions& options) {
    if (options.InputFile.empty()) return engine::TouchScript({});
    std::string error;
    auto script = engine::TouchScript::Read(options.InputFile, error);
    if (!script) engine::Log::Error(error);
    return script;
}

int ExitCodeOf(BootOutcome outcome) {
    switch (outcome) {
    case BootOutcome::Started: return 0;
    case BootOutcome::UnknownRoom: return UsageError;
    case BootOutcome::BrokenAsset: return 1;
    }
    // An outcome without a case above counts as a failure.
    return 1;
}

int Run(const ProgramOptions& options, const char* argv0) {
    auto input = ReadInput(options);
    if (!input) return UsageError;
    auto dataFolder = engine::DataFolder::Prepare(options.DataDir);
    if (!dataFolder) return 1;
    // Before anything reads or writes the folder: a second copy must leave it as it found it.
    auto folderLock = engine::DataFolderLock::Take(*dataFolder);
    if (!folderLock) return 1;
    engine::Log::OpenFile(*dataFolder);
    auto assets = FindAssets(options, argv0);
    if (!assets) return 1;
    std::optional<engine::TouchRecorder> recorder;
    // The assignment sits inside the condition: without --record it is skipped and the recorder
    // stays empty, which is what the test before RecordTouches relies on.
    if (!options.RecordFile.empty() && !(recorder = engine::TouchRecorder::Open(options.RecordFile))) return UsageError;

    // Declared before the application, so that on an early return the application, which was given
    // this engine, is destroyed first.
    engine::Engine engine;
    std::unique_ptr<engine::Application> application;
    try {
        // Window and SafeArea are dereferenced untested. That holds because Parse has refused
        // texts these same functions reject, and the defaults "720x1280" and "0,0,0,0" pass them.
        application = std::make_unique<engine::Application>(
            engine, engine::ApplicationOptions{.Headless = options.Headless,
                                               .ScreenSize = *OptionText::Window(options.Window),
                                               .SafeArea = *OptionText::SafeArea(options.SafeArea),
                                               .SpriteFolder = *assets / "sprites",
                                               .Seed = options.Seed});
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
        return 1;
    }
    application->ReplayTouches(std::move(*input));
    if (recorder) application->RecordTouches(std::move(*recorder));
    BootOutcome boot = BootGame(engine, {.DataFolder = *dataFolder,
                                         .AssetsFolder = *assets,
                                         .Headless = options.Headless,
                                         .FirstScene = {},
                                         .FirstRoom = options.Room});
    int exitCode = ExitCodeOf(boot);
    // Without --frames the limit passed is -1, while --frames 0 passes 0. A boot that did not
    // start skips the run and the screenshot but still goes through the shutdown below.
    if (boot == BootOutcome::Started) application->Run(options.Frames ? static_cast<long>(*options.Frames) : -1);
    if (boot == BootOutcome::Started && !options.Screenshot.empty() &&
        !application->SaveScreenshot(options.Screenshot)) {
        engine::Log::ErrorF("The screenshot could not be written to {}", options.Screenshot);
        exitCode = 1;
    }
    // The log file closes after the engine and the application are gone, so that anything logged
    // while they end can still reach it.
    engine.Shutdown();
    application.reset();
    engine::Log::Info("Nightgate quit");
    engine::Log::CloseFile();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    if (auto exitCode = ProgramOptions::Parse(argc, argv, options)) return *exitCode;
    return Run(options, argv[0]);
}
