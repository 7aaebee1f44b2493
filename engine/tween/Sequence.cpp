/*
 * Passes building calls on to the SequenceTween behind the handle and returns the handle for
 * chaining. The bool results are dropped, so a refused child shows up only in the log.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceTween.h"

namespace engine {

// Null for an expired handle and for a node of another type. An ended sequence that still exists
// is returned, and its own CanChange refuses the call.
std::shared_ptr<SequenceTween> Sequence::Timeline() const { return std::dynamic_pointer_cast<SequenceTween>(Node()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (auto timeline = Timeline()) timeline->Append(tween.Node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto timeline = Timeline()) timeline->Join(tween.Node());
    return *this;
}

Sequence& Sequence::Insert(double time, const Tween& tween) {
    if (auto timeline = Timeline()) timeline->Insert(time, tween.Node());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto timeline = Timeline()) timeline->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto timeline = Timeline()) timeline->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    if (auto timeline = Timeline()) timeline->InsertCallback(time, std::move(callback));
    return *this;
}

} // namespace engine
