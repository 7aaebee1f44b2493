#pragma once

#include "engine/animation/AnimationClipData.h"

#include <cstdint>
#include <functional>

namespace engine {

/// The clock of one playing clip, shared by ClipPlayer and Animator: where in the clip it stands
/// and which events and pass ends time has crossed. It keeps a pointer to the clip, so the clip's
/// asset must outlive the playback.
class ClipPlayback {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;
    using PassEndHandler = std::function<void()>;

    /// Starts `clip` from its beginning; `loop` repeats it until something else is started.
    void Start(const AnimationClipData& clip, bool loop);
    /// Starts `clip` `time` seconds into its pass (clamped to the clip), crossing no events up to
    /// there: how a variant of the same motion takes over mid-pass.
    void StartAt(const AnimationClipData& clip, bool loop, float time);
    /// Forgets the clip.
    void Stop();

    /// The clip started last (kept after a non-looping clip ends), or null.
    const AnimationClipData* Clip() const { return _clip; }
    bool Loops() const { return _loop; }
    /// Seconds into the current pass; a finished clip stays at its duration.
    float Time() const { return _time; }
    /// A clip is started and has not reached the end of its last pass.
    bool IsPlaying() const { return _clip && !_finished; }
    /// Changes on every Start and Stop, so a caller can tell whether a handler started something else.
    std::uint64_t Generation() const { return _generation; }

    /// Moves time on by `seconds` (nothing happens for 0 or less). Each event whose time is reached
    /// calls `onEvent`, once per pass: events in [previous time, new time), and at a pass's end those
    /// up to and including its duration. Each pass end calls `onPassEnd`, after that pass's events.
    /// A looping clip then starts its next pass with the time left over; a non-looping one stops at
    /// its end. When a handler starts or stops a clip, the rest of this advance is not used, and is
    /// returned so the caller can give it to whatever was started; otherwise 0.
    double Advance(double seconds, const EventHandler& onEvent, const PassEndHandler& onPassEnd);

private:
    /// Calls the events in [from, to) (or [from, to] when `throughEnd`); false when a handler started
    /// or stopped a clip.
    bool FireEvents(float from, float to, bool throughEnd, const EventHandler& onEvent);

    const AnimationClipData* _clip = nullptr;
    bool _loop = false;
    bool _finished = false;
    float _time = 0;
    std::uint64_t _generation = 0;
};

} // namespace engine
