#pragma once

#include "engine/platform/ActiveFingers.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameStatistics.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/platform/SdlPlatformOptions.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The real thing: a resizable desktop window through SDL2. The game draws a frame of the phone's
/// size; the window shows it scaled to fit, with black bars when its shape differs. Touches and the
/// left mouse button (as one more finger) arrive in frame pixels; touches do not also arrive as mouse
/// clicks, nor clicks as touches. Losing focus cancels every finger that is down. Frames are drawn by
/// SDL's software renderer, as headless, and shown no faster than the display refreshes.
class SdlPlatform final : public IPlatform {
public:
    /// Opens the window; throws std::runtime_error (with SDL's reason) when there is no display or
    /// SDL has no software renderer.
    explicit SdlPlatform(const SdlPlatformOptions& options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    PlatformEvents PollEvents() override;
    PixelSize ScreenSize() const override;
    SafeAreaInsets SafeInsets() const override { return _insets; }
    bool HasFocus() const override { return _focused; }
    bool IsHeadless() const override { return false; }
    Renderer2D& Renderer() override { return *_renderer; }
    /// Shows the frame and waits until the display is due for the next one (60 a second where
    /// SDL cannot tell the display's rate).
    void Present() override;

    /// The window's size on the desktop, in window coordinates.
    PixelSize WindowSize() const;
    /// Where in the window the frame is shown, in window coordinates.
    Rect FrameArea() const;
    /// What the window shows now, in window pixels: the last frame presented, scaled, with its bars.
    /// Empty (and the reason in the log) when SDL cannot give it.
    Image ReadWindow() const;
    /// How many times a frame was given to the window; an unchanged frame is not given again.
    std::uint64_t WindowPresents() const { return _presents; }
    /// Asks the desktop for a window of `size`, as a user's drag would; the new size shows from the
    /// PollEvents that hears the desktop's answer.
    void SetWindowSize(PixelSize size);
    /// SDL's id of the window, for SdlEventInjector.
    std::uint32_t WindowId() const { return _windowId; }

    /// The window size that shows `frame` whole on a desktop of `desktop` (room left for the title
    /// bar), scaled down only, shape kept.
    static PixelSize FitWindow(PixelSize frame, PixelSize desktop);
    /// The largest rectangle of `frame`'s shape centred in `area`.
    static Rect Letterbox(PixelSize frame, PixelSize area);

private:
    void Translate(const SDL_Event& event, PlatformEvents& events);
    void TranslateMouse(const SDL_Event& event, PlatformEvents& events);
    void TranslateFinger(const SDL_Event& event, PlatformEvents& events);
    void SetFocus(bool focused, PlatformEvents& events);
    static bool NeedsRepaint(std::uint8_t windowEvent);
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    void Close();

    SdlLibraries _libraries;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer2D> _renderer;
    std::uint32_t _windowId = 0;
    SafeAreaInsets _insets;
    ActiveFingers _fingers;
    bool _focused = true;
    FramePacer _pacer{FramePacer::FallbackRefreshRate};
    FrameStatistics _statistics;
    FramePacer::Clock::time_point _lastShown = FramePacer::Clock::now();
    bool _windowNeedsPaint = true;
    std::uint64_t _presentedRevision = 0;
    Rect _presentedArea;
    std::uint64_t _presents = 0;
};

} // namespace engine
