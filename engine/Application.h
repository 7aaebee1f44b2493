#pragma once

#include "engine/ApplicationOptions.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/TouchRecorder.h"
#include "engine/platform/TouchScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class Engine;

/// The program's loop: owns the platform, the UI event system and the render system (which it adds
/// to the engine for its own lifetime) and runs frames. A frame polls the platform, feeds the touches and focus
/// changes to the engine, copies the screen (size and safe area) into it, runs Engine::Frame and
/// presents. Headless frames last 1/60 s; window frames last the real time since the previous one.
class Application {
public:
    /// Opens the platform the options name and seeds the engine's random draws as they say.
    /// Throws std::runtime_error when it cannot open the platform (no display).
    Application(Engine& engine, const ApplicationOptions& options);
    /// Runs on a platform made elsewhere (tests choose theirs); a headless one takes the fixed seed,
    /// so a test replays the same draws every run.
    Application(Engine& engine, std::unique_ptr<IPlatform> platform, std::filesystem::path spriteFolder);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// A HeadlessPlatform or an SdlPlatform as `options` say; throws std::runtime_error when it cannot.
    static std::unique_ptr<IPlatform> CreatePlatform(const ApplicationOptions& options);

    /// Runs one frame. False, without running one, once a quit was asked for (by the platform or
    /// through Engine::Quit); also false after a frame in which the game asked to quit.
    bool RunFrame();
    /// Runs frames until a quit or `maxFrames` of them (negative: no limit); returns how many ran.
    long Run(long maxFrames = -1);
    /// From now on each frame also gets the script's touches of its number (frames counted from 0
    /// at this application's first), after the platform's own, through the same input layer.
    void ReplayTouches(TouchScript script) { _replay = std::move(script); }
    /// From now on every touch a frame gets, replayed ones included, is written to `recorder`.
    void RecordTouches(TouchRecorder recorder) { _recorder = std::move(recorder); }
    /// Writes the last frame drawn as a PNG; false (and the reason in the log) when it cannot.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file) const;

    IPlatform& Platform() { return *_platform; }
    RenderSystem& Rendering() { return _rendering; }
    EventSystem& Events() { return _events; }

    static constexpr double HeadlessFrameSeconds = 1.0 / 60;
    /// Headless runs that name no seed draw the same random numbers every time.
    static constexpr std::uint32_t HeadlessSeed = 0;

private:
    double NextFrameSeconds();
    void ReplayAndRecord(std::vector<TouchEvent>& touches);

    Engine& _engine;
    std::unique_ptr<IPlatform> _platform;
    EventSystem _events;
    RenderSystem _rendering;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _firstFrame = true;
    std::int64_t _framesRun = 0;
    std::optional<TouchScript> _replay;
    std::optional<TouchRecorder> _recorder;
};

} // namespace engine
