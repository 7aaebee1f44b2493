#pragma once

#include "engine/platform/IPlatform.h"
#include "engine/platform/SdlLibraries.h"

#include <memory>

struct SDL_Surface;

namespace engine {

/// A platform with no window and no video device, for tests, CI and --headless: it draws into a
/// software frame that screenshots read, and its input comes only from the test hooks below.
class HeadlessPlatform final : public IPlatform {
public:
    /// A 720 × 1280 portrait screen unless told otherwise, focused from the start.
    /// Throws std::runtime_error when the software renderer cannot start.
    explicit HeadlessPlatform(PixelSize screenSize = {720, 1280}, SafeAreaInsets insets = {});
    ~HeadlessPlatform() override;

    PlatformEvents PollEvents() override;
    PixelSize ScreenSize() const override;
    SafeAreaInsets SafeInsets() const override { return _insets; }
    bool HasFocus() const override { return _focused; }
    bool IsHeadless() const override { return true; }
    Renderer2D& Renderer() override { return *_renderer; }
    void Present() override {}

    /// Test hook: a new phone shape; the frame starts over blank at that size.
    void SetScreenSize(PixelSize size);
    /// Test hook.
    void SetSafeInsets(SafeAreaInsets insets) { _insets = insets; }
    /// Test hook: queued for the next PollEvents, exactly as given.
    void InjectTouch(const TouchEvent& touch);
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position) { InjectTouch({fingerId, phase, position}); }
    /// Test hook: the next PollEvents reports the change and HasFocus follows it from then on;
    /// the state it already has (or will have) is no change and is not reported.
    void InjectFocus(bool focused);
    /// Test hook: the next PollEvents asks to quit.
    void RequestQuit() { _pending.QuitRequested = true; }

private:
    SdlLibraries _libraries;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _canvas;
    std::unique_ptr<Renderer2D> _renderer;
    SafeAreaInsets _insets;
    bool _focused = true;
    PlatformEvents _pending;
};

} // namespace engine
