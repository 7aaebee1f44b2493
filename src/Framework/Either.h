#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

/// A value that holds one of two alternatives, copied on assignment. Both sides are always stored: setting
/// one side switches to it and leaves the other side's old value in place.
template <class TLeft, class TRight> class Either {
public:
    /// The default equality of TLeft.
    static inline const std::equal_to<TLeft> LeftComparer{};

    /// Holds `left`; the right side is TRight's default.
    Either(TLeft left) : _left(std::move(left)), _isLeft(true), _right() {}
    /// Holds `right`; the left side is TLeft's default.
    Either(TRight right) : _left(), _isLeft(false), _right(std::move(right)) {}

    bool IsLeft() const { return _isLeft; }
    /// The left value; std::runtime_error "Either doesn't hold Left" when the right side is held.
    const TLeft& Left() const {
        if (!_isLeft) throw std::runtime_error("Either doesn't hold Left");
        return _left;
    }
    /// Stores `value` and switches to the left side.
    void SetLeft(TLeft value) {
        _left = std::move(value);
        _isLeft = true;
    }
    /// The right value; std::runtime_error "Either doesn't hold Right" when the left side is held.
    const TRight& Right() const {
        if (_isLeft) throw std::runtime_error("Either doesn't hold Right");
        return _right;
    }
    /// Stores `value` and switches to the right side.
    void SetRight(TRight value) {
        _right = std::move(value);
        _isLeft = false;
    }

    /// Whether both hold the same side with equal values there; the other side is not compared.
    bool Equals(const Either& other) const {
        if (_isLeft != other._isLeft) return false;
        return _isLeft ? LeftComparer(_left, other._left) : RightComparer(_right, other._right);
    }
    /// Whether the left side is held and equals `value`.
    bool Equals(const TLeft& value) const { return _isLeft && LeftComparer(_left, value); }
    /// Whether the right side is held and equals `value`.
    bool Equals(const TRight& value) const { return !_isLeft && RightComparer(_right, value); }
    bool operator==(const Either& other) const { return Equals(other); }

    /// The stored left value, readable whichever side is held.
    TLeft _left;

private:
    static inline const std::equal_to<TRight> RightComparer{};

    bool _isLeft;
    TRight _right;
};
