#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// The fingers down right now, each with the small id the game knows it by: the lowest one free when
/// it went down, like a phone gives. A source is whatever the device calls the finger (SDL's touch
/// device and finger ids, or the mouse).
class ActiveFingers {
public:
    using Source = std::pair<std::int64_t, std::int64_t>;

    /// Gives a finger that went down its id. A source already down keeps its id (and moves).
    int Press(Source source, Vector2 position);
    /// The id of a finger that is down and now at `position`; nullopt when it is not down.
    std::optional<int> Move(Source source, Vector2 position);
    /// Frees the finger's id; nullopt when it was not down.
    std::optional<int> Release(Source source);
    /// Lets go of every finger, returning each one's id and last position in id order.
    std::vector<std::pair<int, Vector2>> ReleaseAll();
    bool IsDown(Source source) const { return _fingers.contains(source); }

private:
    struct Finger {
        int Id = 0;
        Vector2 Position;
    };
    int LowestFreeId() const;

    std::map<Source, Finger> _fingers;
};

} // namespace engine
