/*
 * Opens the game window, shows the frame in it and turns SDL's events into touches and focus
 * changes. PollEvents empties SDL's queue through Translate, which gets finger ids from
 * ActiveFingers, and Present scales a changed frame into the window before waiting on the pacer.
 * Drawing and touch input both place the frame with Letterbox, so a click lands on the frame pixel
 * shown under it. Window events reach Present through _windowNeedsPaint.
 */
#include "engine/platform/SdlPlatform.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Room for the title bar and borders, which the usable bounds do not count.
constexpr float DesktopShare = 0.9f;

// The mouse's key in ActiveFingers, using the device id SDL reserves for touches made from a
// mouse.
const ActiveFingers::Source MouseFinger{SDL_MOUSE_TOUCHID, 0};

double Seconds(FramePacer::Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Reads SDL's last error when called, so it has to come before any clean-up that could replace
// that text.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("Could not open the game window: {}: {}", what, SDL_GetError()));
}

// Looks the driver up by name because its index depends on which drivers this SDL was built with.
int SoftwareDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") return i;
    }
    return -1;
}

// The window draws with the same software renderer as headless runs, so it shows exactly what
// their screenshots show, and its surface goes to the display without a GL driver behind it (on a
// machine without graphics hardware such a driver alone costs a hundred megabytes).
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    int driver = SoftwareDriver();
    // A -1 passed on to SDL_CreateRenderer would mean "pick any suitable driver". Setting SDL's
    // error here gives Fail a reason to print.
    if (driver < 0) {
        SDL_SetError("this SDL has no software renderer");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    return SDL_CreateRenderer(window, driver, flags);
}

// Returns 0 for an unknown rate, whether SDL fails or reports 0 itself.
int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

} // namespace

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options) : _insets(options.SafeInsets) {
    // A touch must reach the game once, as a touch: no synthetic mouse clicks from touches, and no
    // synthetic touches from the mouse (the mouse is turned into a finger here instead).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Fails outside the try block on purpose: video has not started, so Close must not give it
    // back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video device");
    try {
        // At least one pixel each way, since FitWindow divides by the frame's size.
        PixelSize frame{std::max(options.ScreenSize.width, 1), std::max(options.ScreenSize.height, 1)};
        PixelSize desktop = frame;
        SDL_Rect usable;
        // Without usable bounds the desktop counts as being as large as the frame, so the window
        // opens at about nine tenths of the frame's size.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) desktop = {usable.w, usable.h};
        PixelSize window = FitWindow(frame, desktop);
        _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window.width,
                                   window.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!_window) Fail("no window");
        _windowId = SDL_GetWindowID(_window);
        SDL_Renderer* renderer = CreateRenderer(_window, options.VSync);
        if (!renderer) Fail("no renderer");
        _renderer = std::make_unique<Renderer2D>(renderer, frame);
        _renderer->ReleaseFrame();
        _pacer = FramePacer(RefreshRate(_window));
        Log::InfoF("The window shows at most {} frames a second", std::lround(1 / Seconds(_pacer.Period())));
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the window and video are
        // given back here. Close copes with a start cut short at any step, as the pointers not yet
        // reached are still null.
        Close();
        throw;
    }
}

SdlPlatform::~SdlPlatform() { Close(); }

// The renderer goes before the window it draws into. SDL counts subsystem starts, so this takes
// back only this platform's own. _libraries is the first member and so is destroyed last, after
// video has been given back, when it checks for subsystems still open.
void SdlPlatform::Close() {
    _renderer.reset();
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Takes the tightest of three scales, where 1 keeps a small frame from being enlarged. A 720 ×
// 1280 frame on a 1280 × 800 desktop gets min(1, 1152 / 720, 720 / 1280) = 0.5625, so the window
// is 405 × 720. The frame's sides must be above zero.
PixelSize SdlPlatform::FitWindow(PixelSize frame, PixelSize desktop) {
    float scale =
        std::min({1.0f, desktop.width * DesktopShare / frame.width, desktop.height * DesktopShare / frame.height});
    return {std::max(1, static_cast<int>(std::floor(frame.width * scale))),
            std::max(1, static_cast<int>(std::floor(frame.height * scale)))};
}

// Unlike FitWindow this also scales up. A 720 × 1280 frame in a 1280 × 640 area gets scale 0.5 and
// becomes 360 × 640 at x = (1280 - 360) / 2 = 460, y = 0.
Rect SdlPlatform::Letterbox(PixelSize frame, PixelSize area) {
    if (frame.width <= 0 || frame.height <= 0) return {};
    float scale =
        std::min(static_cast<float>(area.width) / frame.width, static_cast<float>(area.height) / frame.height);
    float width = frame.width * scale, height = frame.height * scale;
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

PixelSize SdlPlatform::ScreenSize() const { return _renderer->FrameSize(); }

PixelSize SdlPlatform::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

Image SdlPlatform::ReadWindow() const {
    // This surface belongs to SDL and must not be freed; only the converted copy is.
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    SDL_Surface* copy = shown ? SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!copy) {
        Log::ErrorF("Could not read the window back: {}", SDL_GetError());
        return {};
    }
    std::vector<Pixel> pixels(static_cast<std::size_t>(copy->w) * copy->h);
    for (int y = 0; y < copy->h; ++y) {
        // Goes row by row because a surface's pitch may be wider than its pixels, while the
        // image's rows are packed.
        std::memcpy(&pixels[static_cast<std::size_t>(y) * copy->w],
                    static_cast<const std::uint8_t*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch,
                    copy->w * sizeof(Pixel));
    }
    Image image(copy->w, copy->h, std::move(pixels));
    SDL_FreeSurface(copy);
    return image;
}

void SdlPlatform::SetWindowSize(PixelSize size) { SDL_SetWindowSize(_window, size.width, size.height); }

Rect SdlPlatform::FrameArea() const { return Letterbox(ScreenSize(), WindowSize()); }

bool SdlPlatform::NeedsRepaint(std::uint8_t windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
    default: return false;
    }
}

void SdlPlatform::Present() {
    // The renderer's output is the window only while the frame is not its target; asked before,
    // it would answer with the frame's own size, and the picture would stay unscaled in a corner.
    _renderer->ReleaseFrame();
    PixelSize output;
    SDL_GetRendererOutputSize(SDL_GetRenderer(_window), &output.width, &output.height);
    // Measured in the renderer's output pixels, whereas FrameArea works in window coordinates.
    const Rect area = Letterbox(ScreenSize(), output);
    _renderer->WantFrame();
    // The window keeps what it was last given; scaling the same picture into it again each frame
    // was most of an idle frame's cost. A window the system asks to repaint is given it again.
    if (_windowNeedsPaint || _renderer->PixelRevision() != _presentedRevision || area != _presentedArea) {
        _renderer->PresentFrame(area);
        _presentedRevision = _renderer->PixelRevision();
        _presentedArea = area;
        _windowNeedsPaint = false;
        ++_presents;
    }
    auto presented = FramePacer::Clock::now();
    // Waits even when the picture was not given again, so an idle game keeps the same pace. The
    // statistics get both the time up to the wait and the whole frame: 5 ms of work in a 16 ms
    // frame is added as 5 and 16.
    _pacer.Wait();
    auto shown = FramePacer::Clock::now();
    if (auto summary = _statistics.Add(presented - _lastShown, shown - _lastShown)) Log::Debug(*summary);
    _lastShown = shown;
}

PlatformEvents SdlPlatform::PollEvents() {
    PlatformEvents events;
    _renderer->ReleaseFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, events);
    return events;
}

// A quit request counts whatever window it came from; the other events handled here are dropped
// when they name a different window.
void SdlPlatform::Translate(const SDL_Event& event, PlatformEvents& events) {
    switch (event.type) {
    case SDL_QUIT: events.QuitRequested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID != _windowId) break;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true, events);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false, events);
        if (NeedsRepaint(event.window.event)) _windowNeedsPaint = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: TranslateMouse(event, events); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event, events); break;
    default: break;
    }
}

void SdlPlatform::TranslateMouse(const SDL_Event& event, PlatformEvents& events) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || event.motion.windowID != _windowId) return;
        Vector2 position = WindowToScreen({float(event.motion.x), float(event.motion.y)});
        // A motion for which ActiveFingers returns no id adds no touch.
        if (auto id = _fingers.Move(MouseFinger, position))
            events.Touches.push_back({*id, TouchPhase::Moved, position});
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || button.windowID != _windowId) return;
    Vector2 position = WindowToScreen({float(button.x), float(button.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        events.Touches.push_back({_fingers.Press(MouseFinger, position), TouchPhase::Began, position});
    } else if (auto id = _fingers.Release(MouseFinger)) {
        events.Touches.push_back({*id, TouchPhase::Ended, position});
    }
}

void SdlPlatform::TranslateFinger(const SDL_Event& event, PlatformEvents& events) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL may leave the window id at 0 when it does not know the window, so such a touch is
    // accepted as this window's.
    if (finger.windowID != 0 && finger.windowID != _windowId) return;
    PixelSize window = WindowSize();
    // SDL gives fractions of the window, so they become window coordinates first: 0.5 of a 640
    // high window is y = 320.
    Vector2 position = WindowToScreen({finger.x * window.width, finger.y * window.height});
    ActiveFingers::Source source{finger.touchId, finger.fingerId};
    if (event.type == SDL_FINGERDOWN) {
        events.Touches.push_back({_fingers.Press(source, position), TouchPhase::Began, position});
    } else if (event.type == SDL_FINGERMOTION) {
        if (auto id = _fingers.Move(source, position)) events.Touches.push_back({*id, TouchPhase::Moved, position});
    } else if (auto id = _fingers.Release(source)) {
        events.Touches.push_back({*id, TouchPhase::Ended, position});
    }
}

void SdlPlatform::SetFocus(bool focused, PlatformEvents& events) {
    // Repeated focus events add nothing. _focused starts true, so a first "gained" event is not
    // reported either.
    if (focused == _focused) return;
    _focused = focused;
    if (!focused) {
        // The window will not hear these fingers lift; the game must not think them still down.
        for (auto [id, position] : _fingers.ReleaseAll())
            events.Touches.push_back({id, TouchPhase::Canceled, position});
    }
    // Stores how many touches of this batch precede the change. With two touches already queued
    // and one held finger canceled above, the count is 3, which puts the cancel before the loss of
    // focus.
    events.FocusChanges.push_back({focused, events.Touches.size()});
}

// Undoes Letterbox. With the frame at {460, 0, 360, 640} and 720 × 1280 in size, window point
// (640, 320) becomes (180 * 720 / 360, 320 * 1280 / 640) = (360, 640). Points over the bars are
// not clamped: x = 0 gives -920. An empty area yields (0, 0) instead of a division by zero.
Vector2 SdlPlatform::WindowToScreen(Vector2 windowPoint) const {
    Rect area = FrameArea();
    PixelSize frame = ScreenSize();
    if (area.IsEmpty()) return {};
    return {(windowPoint.x - area.x) * frame.width / area.width, (windowPoint.y - area.y) * frame.height / area.height};
}

} // namespace engine
