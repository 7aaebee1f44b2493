#include "engine/animation/ClipPlayback.h"

namespace engine {
namespace {

/// Beyond this many passes in one advance (a tiny looping clip sped far up) the rest is dropped,
/// so one frame can never spin for long.
constexpr int MaximumPassesPerAdvance = 64;

} // namespace

void ClipPlayback::Start(const AnimationClipData& clip, bool loop) {
    _clip = &clip;
    _loop = loop;
    _finished = false;
    _time = 0;
    ++_generation;
}

void ClipPlayback::StartAt(const AnimationClipData& clip, bool loop, float time) {
    Start(clip, loop);
    _time = time < 0 ? 0 : (time > clip.Duration ? clip.Duration : time);
}

void ClipPlayback::Stop() {
    _clip = nullptr;
    _loop = false;
    _finished = false;
    _time = 0;
    ++_generation;
}

double ClipPlayback::Advance(double seconds, const EventHandler& onEvent, const PassEndHandler& onPassEnd) {
    if (!IsPlaying() || seconds <= 0) return 0;
    const std::uint64_t generation = _generation;
    const double duration = _clip->Duration;
    double remaining = seconds;
    for (int pass = 0; pass < MaximumPassesPerAdvance; ++pass) {
        const double target = _time + remaining;
        if (target < duration) {
            const float from = _time;
            _time = static_cast<float>(target);
            FireEvents(from, _time, false, onEvent);
            return 0;
        }
        remaining = target - duration;
        const float from = _time;
        _time = _clip->Duration;
        if (!FireEvents(from, _time, true, onEvent)) return remaining;
        if (!_loop) _finished = true;
        if (onPassEnd) onPassEnd();
        if (_generation != generation) return remaining;
        // A pass of no length consumes no time: one per advance, or it would repeat forever.
        if (_finished || duration <= 0) return 0;
        _time = 0;
    }
    return 0;
}

bool ClipPlayback::FireEvents(float from, float to, bool throughEnd, const EventHandler& onEvent) {
    if (!onEvent) return true;
    const std::uint64_t generation = _generation;
    const AnimationClipData* clip = _clip;
    for (std::size_t i = 0; i < clip->Events.size(); ++i) {
        const AnimationEvent& event = clip->Events[i];
        if (event.Time < from) continue;
        if (event.Time > to || (event.Time == to && !throughEnd)) break;
        onEvent(event);
        if (_generation != generation) return false;
    }
    return true;
}

} // namespace engine
