/*
 * Keeps one map from a device's finger key to its small id and last position. Press adds an entry,
 * Move updates it, and Release and ReleaseAll erase. Erasing is all that frees an id, because
 * LowestFreeId finds a gap by scanning the map.
 */
#include "engine/platform/ActiveFingers.h"

#include <algorithm>

namespace engine {

int ActiveFingers::Press(Source source, Vector2 position) {
    if (auto found = _fingers.find(source); found != _fingers.end()) {
        found->second.Position = position;
        return found->second.Id;
    }
    int id = LowestFreeId();
    _fingers[source] = {id, position};
    return id;
}

std::optional<int> ActiveFingers::Move(Source source, Vector2 position) {
    auto found = _fingers.find(source);
    if (found == _fingers.end()) return std::nullopt;
    found->second.Position = position;
    return found->second.Id;
}

std::optional<int> ActiveFingers::Release(Source source) {
    auto found = _fingers.find(source);
    if (found == _fingers.end()) return std::nullopt;
    int id = found->second.Id;
    _fingers.erase(found);
    return id;
}

std::vector<std::pair<int, Vector2>> ActiveFingers::ReleaseAll() {
    std::vector<std::pair<int, Vector2>> released;
    for (const auto& [source, finger] : _fingers) released.emplace_back(finger.Id, finger.Position);
    // The map iterates in source order, which can differ from id order.
    std::sort(released.begin(), released.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _fingers.clear();
    return released;
}

int ActiveFingers::LowestFreeId() const {
    // With ids 0 and 2 taken this returns 1; n fingers cannot fill n + 1 ids, so the loop ends.
    for (int id = 0;; ++id) {
        bool taken = std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second.Id == id; });
        if (!taken) return id;
    }
}

} // namespace engine
