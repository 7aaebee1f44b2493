/*
 * Connects a platform to the engine, one RunFrame at a time. Both constructors end in the one that
 * takes a finished platform, which registers the event and render systems and sets the screen.
 * Each frame then passes touches, focus changes, screen and elapsed time to the engine before
 * Engine::Frame runs, and presents afterwards. A quit from the platform is turned into an engine
 * quit, so one check covers both sources.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Renderer2D.h"

#include <stdexcept>

namespace engine {
namespace {

// Called from the initializer list, so a null platform throws before its renderer is asked for and
// before any system is registered.
IPlatform& Require(const std::unique_ptr<IPlatform>& platform) {
    if (!platform) throw std::runtime_error("The application needs a platform");
    return *platform;
}

} // namespace

Application::Application(Engine& engine, const ApplicationOptions& options)
    : Application(engine, CreatePlatform(options), options.SpriteFolder) {
    // Runs after the delegated constructor, so it overrides the headless seed: a headless run with
    // Seed 7 is seeded with 0, then with 7.
    if (options.Seed) _engine.GetRandom().Seed(*options.Seed);
}

// The parameter has been moved from by the time the renderer is needed, so the member is used; it
// must stay declared ahead of _rendering.
Application::Application(Engine& engine, std::unique_ptr<IPlatform> platform, std::filesystem::path spriteFolder)
    : _engine(engine), _platform(std::move(platform)), _events(engine),
      _rendering(Require(_platform).Renderer(), std::move(spriteFolder)) {
    _engine.AddSystem(_events);
    _engine.AddSystem(_rendering);
    // The first scene is built at boot, before any frame: it must already see the real screen and
    // its safe area, or everything fitted to them is laid out for the default screen at first.
    _engine.SetScreen({_platform->ScreenSize(), _platform->SafeInsets()});
    if (_platform->IsHeadless()) _engine.GetRandom().Seed(HeadlessSeed);
}

Application::~Application() {
    // The engine holds plain pointers to both systems, so they leave its list before they are
    // destroyed.
    _engine.RemoveSystem(_rendering);
    _engine.RemoveSystem(_events);
}

std::unique_ptr<IPlatform> Application::CreatePlatform(const ApplicationOptions& options) {
    if (options.Headless) return std::make_unique<HeadlessPlatform>(options.ScreenSize, options.SafeArea);
    return std::make_unique<SdlPlatform>(
        SdlPlatformOptions{.ScreenSize = options.ScreenSize, .SafeInsets = options.SafeArea});
}

bool Application::RunFrame() {
    PlatformEvents events = _platform->PollEvents();
    if (events.QuitRequested) _engine.Quit();
    if (_engine.QuitRequested()) return false;
    // Has to come before the touches are moved into the input. Replayed touches go in before
    // recording, so the recorder gets them too.
    ReplayAndRecord(events.Touches);
    _engine.GetInput().SetFrameTouches(std::move(events.Touches));
    _engine.GetInput().SetFrameFocusChanges(std::move(events.FocusChanges));
    _engine.SetScreen({_platform->ScreenSize(), _platform->SafeInsets()});
    _engine.Frame(NextFrameSeconds());
    _platform->Present();
    // Counted after the frame, so the replay and the recorder see 0 for the first one.
    ++_framesRun;
    return !_engine.QuitRequested();
}

void Application::ReplayAndRecord(std::vector<TouchEvent>& touches) {
    if (_replay) _replay->TakeFrame(_framesRun, touches);
    if (_recorder) _recorder->Record(_framesRun, touches);
}

// A frame in which the game quits still counts: Run(3) with a quit during the second frame returns
// 2, and a quit already requested returns 0.
long Application::Run(long maxFrames) {
    const std::int64_t first = _engine.GetTime().FrameCount;
    auto ran = [&] { return static_cast<long>(_engine.GetTime().FrameCount - first); };
    while ((maxFrames < 0 || ran() < maxFrames) && RunFrame()) {}
    return ran();
}

bool Application::SaveScreenshot(const std::filesystem::path& file) const {
    return _platform->Renderer().SaveScreenshot(file);
}

double Application::NextFrameSeconds() {
    if (_platform->IsHeadless()) return HeadlessFrameSeconds;
    auto now = std::chrono::steady_clock::now();
    // The first window frame has no predecessor to measure from, so it takes the headless length.
    double seconds = _firstFrame ? HeadlessFrameSeconds : std::chrono::duration<double>(now - _lastFrame).count();
    _firstFrame = false;
    _lastFrame = now;
    return seconds;
}

} // namespace engine
