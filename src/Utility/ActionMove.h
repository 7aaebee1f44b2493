#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

/// Slides its own UI rectangle between two anchored positions at a steady speed, on game time, so a
/// paused match holds the slide where it is.
class ActionMove : public engine::Component {
public:
    /// Where the rectangle starts between the start (0) and end (1) positions; clamped to 0..1.
    void SetInitStartPos(float fraction) { _initStartPos = fraction; }
    /// Canvas units per second (default 1).
    void SetSpeed(float speed) { _speed = speed; }
    void SetPositions(engine::Vector2 start, engine::Vector2 end) {
        _startPosition = start;
        _endPosition = end;
    }
    engine::Vector2 StartPosition() const { return _startPosition; }
    engine::Vector2 EndPosition() const { return _endPosition; }

    /// Stops the running slide where it is and slides to the end position.
    void Execute();
    /// Stops the running slide where it is and slides back to the start position.
    void Revert();

protected:
    /// Takes its rectangle and puts it at its starting point between the two positions.
    void OnCreate() override;

private:
    void SlideTo(engine::Vector2 target);

    engine::Tween _currentTween;
    float _initStartPos = 0;
    float _speed = 1;
    engine::Vector2 _startPosition;
    engine::Vector2 _endPosition;
    engine::Weak<engine::RectTransform> _rectTransform;
};
