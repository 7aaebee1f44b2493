/*
 * Stands in for a window with a software renderer and a queue of injected input. The Inject hooks
 * append to _pending, and PollEvents hands the whole batch over and starts an empty one. The focus
 * state changes only at that poll, not when the change is injected.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/render/Renderer2D.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The software renderer needs a surface to exist, but all drawing goes into its frame texture,
// so this stays one pixel and the frame can change shape freely.
SDL_Surface* MakeCanvas() {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) throw std::runtime_error(std::string("Could not make the headless canvas: ") + SDL_GetError());
    return canvas;
}

SDL_Renderer* MakeSoftwareRenderer(SDL_Surface* canvas) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    if (!renderer) throw std::runtime_error(std::string("Could not start the software renderer: ") + SDL_GetError());
    return renderer;
}

} // namespace

HeadlessPlatform::HeadlessPlatform(PixelSize screenSize, SafeAreaInsets insets)
    : _canvas(MakeCanvas(), SDL_FreeSurface),
      _renderer(std::make_unique<Renderer2D>(MakeSoftwareRenderer(_canvas.get()), screenSize)), _insets(insets) {}

// The renderer was created on the canvas surface, so it goes before the surface is freed.
HeadlessPlatform::~HeadlessPlatform() { _renderer.reset(); }

PlatformEvents HeadlessPlatform::PollEvents() {
    PlatformEvents events = std::move(_pending);
    // Moving copies the quit flag rather than clearing it, so without this reset one request would
    // be reported by every later poll.
    _pending = {};
    if (!events.FocusChanges.empty()) _focused = events.FocusChanges.back().HasFocus;
    return events;
}

PixelSize HeadlessPlatform::ScreenSize() const { return _renderer->FrameSize(); }

void HeadlessPlatform::SetScreenSize(PixelSize size) { _renderer->SetFrameSize(size); }

void HeadlessPlatform::InjectTouch(const TouchEvent& touch) { _pending.Touches.push_back(touch); }

void HeadlessPlatform::InjectFocus(bool focused) {
    // Compares with the last queued change, if there is one: while focused, injecting false and
    // then true before a poll queues both, but a second false in a row queues nothing.
    bool current = _pending.FocusChanges.empty() ? _focused : _pending.FocusChanges.back().HasFocus;
    if (focused != current) _pending.FocusChanges.push_back({focused, _pending.Touches.size()});
}

} // namespace engine
