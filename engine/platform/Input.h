#pragma once

#include "engine/platform/FocusChange.h"
#include "engine/platform/TouchEvent.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// The touches and focus changes of the current frame, as the platform reported them (the mouse's
/// left button is finger 0). The program feeds it once per frame before the frame runs; tests feed
/// it directly.
class Input {
public:
    /// Replaces the frame's touch events (called before Engine::Frame).
    void SetFrameTouches(std::vector<TouchEvent> touches) { _touches = std::move(touches); }
    /// Replaces the frame's focus changes, each placed among the frame's touches.
    void SetFrameFocusChanges(std::vector<FocusChange> changes) { _focusChanges = std::move(changes); }
    /// What happened to fingers this frame, in order.
    const std::vector<TouchEvent>& Touches() const { return _touches; }
    const std::vector<FocusChange>& FocusChanges() const { return _focusChanges; }
    /// The touches the Input phase is handing its systems now: all of the frame's, or, when the
    /// focus changed during the frame, those between two changes (each change reaches components in
    /// between, where it happened).
    std::span<const TouchEvent> PhaseTouches() const {
        const std::span<const TouchEvent> all(_touches);
        const std::size_t end = std::min(_phaseEnd, all.size());
        return all.subspan(std::min(_phaseBegin, end), end - std::min(_phaseBegin, end));
    }
    /// Clears the frame's events once the frame has run, so a frame without input has none.
    void EndFrame() {
        _touches.clear();
        _focusChanges.clear();
    }

private:
    friend class Engine;

    /// Positions past the frame's touches are taken to be at their end.
    void SetPhaseTouches(std::size_t begin, std::size_t end) {
        _phaseBegin = begin;
        _phaseEnd = end;
    }
    void ResetPhaseTouches() { SetPhaseTouches(0, AllTouches); }

    static constexpr std::size_t AllTouches = static_cast<std::size_t>(-1);
    std::vector<TouchEvent> _touches;
    std::vector<FocusChange> _focusChanges;
    std::size_t _phaseBegin = 0;
    std::size_t _phaseEnd = AllTouches;
};

} // namespace engine
