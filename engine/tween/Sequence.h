#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class SequenceTween;

/// A handle to a sequence made by TweenScheduler::CreateSequence: tweens and callbacks on one
/// timeline, run, killed and completed as one tween. A tween added to a sequence belongs to it:
/// the sequence drives it (its own time mode is not used) and kills it with itself. Build the
/// whole sequence in the frame it is made; adding after it has started logs an error.
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;

    /// `tween` starts where the timeline ends now.
    Sequence& Append(const Tween& tween);
    /// `tween` starts with the most recently added tween.
    Sequence& Join(const Tween& tween);
    /// `tween` starts `time` seconds into the sequence.
    Sequence& Insert(double time, const Tween& tween);
    /// The timeline grows by `seconds` of waiting.
    Sequence& AppendInterval(double seconds);
    /// `callback` runs where the timeline ends now.
    Sequence& AppendCallback(std::function<void()> callback);
    /// `callback` runs `time` seconds into the sequence.
    Sequence& InsertCallback(double time, std::function<void()> callback);

private:
    friend class TweenScheduler;

    explicit Sequence(std::weak_ptr<TweenNode> node) : Tween(std::move(node)) {}
    std::shared_ptr<SequenceTween> Timeline() const;
};

} // namespace engine
