#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <array>
#include <string>

namespace engine {
class Animator;
}

/// Plays the idle blink clips of its object's animator at random intervals, moving on to the
/// longer blinks the more often it has blinked. Each blink clip ends with an animation event that
/// calls `AnimationEnd`.
class BlinkAnimationController : public engine::Component {
public:
    /// The trigger of the `playCount`-th play (counted from 1): "blink1" for plays 1 to 6, "blink2"
    /// for 7 to 10, "blink3" for 11 to 15, "blink4" from 16 on.
    static const std::string& AnimationForPlay(int playCount);

    /// The end of a blink clip: plays the next one 2, 3, 4 or 5 seconds of game time later.
    void AnimationEnd();

protected:
    /// Takes the animator of this object and registers "PlayAnimation" and "AnimationEnd".
    void OnCreate() override;
    /// The first blink.
    void OnStart() override;
    /// Drops a pending "PlayAnimation".
    void OnDestroy() override;

private:
    void PlayAnimation();

    engine::Weak<engine::Animator> _animator;
    int _playCount = 0;
};
