#pragma once

#include "engine/tween/TweenNode.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Tweens and callbacks laid out on one timeline, run as one tween. Each child starts at its place
/// on the timeline and runs for its delay plus duration; the sequence ends when the last child has.
/// Within one update the sequence stops at every start and end of a child it passes, so children
/// and callbacks see the order of the timeline even when a long frame spans several of them;
/// children placed at the same time go in the order they were added.
///
/// The sequence's own time is linear (its ease is not used: its children ease themselves). Its
/// layout is fixed as children are added, so a child's options must be set before it is added,
/// and nothing can be added once the sequence has started.
class SequenceTween : public TweenNode {
public:
    SequenceTween();

    /// Places `tween` at the end of the timeline. False (with an error logged) when the tween
    /// cannot join: it has started, ended, or already belongs to a sequence, or the sequence has
    /// started.
    bool Append(const std::shared_ptr<TweenNode>& tween);
    /// Places `tween` where the most recently added tween starts.
    bool Join(const std::shared_ptr<TweenNode>& tween);
    /// Places `tween` at `time` seconds from the sequence's start.
    bool Insert(double time, const std::shared_ptr<TweenNode>& tween);
    /// Lengthens the timeline by `seconds` of nothing.
    bool AppendInterval(double seconds);
    /// Calls `callback` when the timeline reaches its end as it is now.
    bool AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the timeline reaches `time`.
    bool InsertCallback(double time, std::function<void()> callback);

protected:
    void GoTo(double time, bool atEnd) override;
    void OnKilled() override;

private:
    struct Entry {
        double Start = 0;
        std::shared_ptr<TweenNode> Tween;
        std::function<void()> Callback;
        double Reached = 0;
        bool Called = false;
    };

    bool CanChange() const;
    bool Place(double time, const std::shared_ptr<TweenNode>& tween);
    void StepChildrenTo(double time);
    void Lengthen(double end);

    std::vector<Entry> _entries;
    double _lastStart = 0;
    double _time = 0;
    bool _begun = false;
};

} // namespace engine
