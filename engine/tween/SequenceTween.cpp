/*
 * Lays tweens and callbacks out as entries with fixed start times, then plays them by splitting
 * each update into stops. Place and InsertCallback add entries and lengthen the duration while
 * CanChange allows it. Once running, GoTo walks the stops in time order and StepChildrenTo brings
 * the entries up to each.
 */
#include "engine/tween/SequenceTween.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SequenceTween::SequenceTween() : TweenNode(0) { SetEase(Ease::Linear); }

bool SequenceTween::CanChange() const {
    if (!IsStarted() && !IsDone() && !IsNested()) return true;
    Log::Error("A sequence can take tweens only before it starts and before it joins another sequence");
    return false;
}

bool SequenceTween::Place(double time, const std::shared_ptr<TweenNode>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween.get() == this || tween->IsStarted() || tween->IsDone() || tween->IsNested()) {
        Log::Error("A tween can join a sequence only once, before it starts");
        return false;
    }
    if (tween->IsSpeedBased())
        Log::Warning("A tween inside a sequence cannot be speed based; its duration is taken as seconds");
    // A nested tween refuses a new delay and skips the speed conversion, so the span read below
    // keeps matching the layout.
    tween->SetNested();
    time = std::max(0.0, time);
    _entries.push_back({time, tween, {}, 0, false});
    // Join reads this. Callbacks and intervals leave it alone, so a Join after them still lines up
    // with the last tween placed.
    _lastStart = time;
    Lengthen(time + tween->Span());
    return true;
}

bool SequenceTween::Append(const std::shared_ptr<TweenNode>& tween) { return Place(Duration(), tween); }

bool SequenceTween::Join(const std::shared_ptr<TweenNode>& tween) { return Place(_lastStart, tween); }

bool SequenceTween::Insert(double time, const std::shared_ptr<TweenNode>& tween) { return Place(time, tween); }

bool SequenceTween::AppendInterval(double seconds) {
    if (!CanChange()) return false;
    Lengthen(Duration() + std::max(0.0, seconds));
    return true;
}

bool SequenceTween::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

bool SequenceTween::InsertCallback(double time, std::function<void()> callback) {
    if (!CanChange()) return false;
    time = std::max(0.0, time);
    _entries.push_back({time, nullptr, std::move(callback), 0, false});
    Lengthen(time);
    return true;
}

// Never shortens: a 1-second tween inserted at 0.5 leaves a 3-second timeline at 3.
void SequenceTween::Lengthen(double end) { SetDuration(std::max(Duration(), end)); }

void SequenceTween::GoTo(double time, bool /*atEnd*/) {
    // Every start and end passed in this update is a stop of its own, in timeline order.
    std::vector<double> stops;
    // Going from 0 to 1 past a tween that ends at 0.3 and another that ends at 0.5 stops at 0.3,
    // 0.5 and finally 1.
    for (const Entry& entry : _entries) {
        const double end = entry.Start + (entry.Tween ? entry.Tween->Span() : 0);
        for (double stop : {entry.Start, end})
            if (stop > _time + TimeTolerance && stop < time - TimeTolerance) stops.push_back(stop);
    }
    std::sort(stops.begin(), stops.end());
    for (double stop : stops) {
        _time = stop;
        StepChildrenTo(stop);
        if (IsDone()) return;
    }
    _time = time;
    StepChildrenTo(time);
}

void SequenceTween::StepChildrenTo(double time) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (time < entry.Start - TimeTolerance) continue;
        if (!entry.Tween) {
            if (!entry.Called) {
                // Set before the call, so a callback that kills the sequence with completion,
                // which steps the entries again, does not run itself twice.
                entry.Called = true;
                if (entry.Callback) Guarded("a callback of a sequence", entry.Callback);
            }
        } else if (!entry.Tween->IsDone()) {
            // For a child at 1 with span 0.5, times 1.2 and then 2 reach 0.2 and 0.5, so it
            // advances by 0.2 and 0.3.
            const double reached = std::clamp(time - entry.Start, 0.0, entry.Tween->Span());
            const double step = std::max(0.0, reached - entry.Reached);
            // Recorded before Advance, so a completing kill from one of the child's callbacks does
            // not count this step again.
            entry.Reached = std::max(entry.Reached, reached);
            entry.Tween->Advance(step);
        }
        if (IsDone()) return;
    }
}

// Also runs after a completing kill; children that have ended ignore it, because Kill returns
// early for them.
void SequenceTween::OnKilled() {
    for (Entry& entry : _entries)
        if (entry.Tween) entry.Tween->Kill(false);
}

} // namespace engine
