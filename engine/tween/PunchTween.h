#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/TweenNode.h"

#include <functional>
#include <vector>

namespace engine {

/// A knock that swings a Vector2 around its start and settles back on it: first out to
/// start + punch, then to and fro with a swing that shrinks to nothing, so the last update sets
/// exactly the start value again. The swings are equal in time, each eased in and out.
class PunchTween : public TweenNode {
public:
    using Getter = std::function<Vector2()>;
    using Setter = std::function<void(Vector2)>;

    /// `vibrato`: swings per second (at least two swings: out and back). `elasticity` (0..1):
    /// how far the backward swings go past the start, as a share of the forward ones.
    PunchTween(Getter getter, Setter setter, Vector2 punch, double duration, int vibrato, float elasticity);

    /// The offsets from the start that the swings reach, the last one zero.
    const std::vector<Vector2>& SwingTargets() const { return _swings; }

protected:
    void Startup() override;
    void ApplyProgress(float eased, bool atEnd) override;

private:
    Vector2 OffsetAt(float progress) const;

    Getter _getter;
    Setter _setter;
    Vector2 _start;
    std::vector<Vector2> _swings;
};

} // namespace engine
