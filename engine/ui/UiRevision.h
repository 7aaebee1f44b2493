#pragma once

#include <cstdint>

namespace engine {

/// A number that changes whenever a component the canvases look up (a canvas, a rect transform, a
/// graphic, a canvas group, a layout group or a scroll view) is made or destroyed anywhere, so that
/// lookups kept from one frame to the next know when to look again.
class UiRevision {
public:
    static std::uint64_t Current() { return _current; }
    static void Bump() { ++_current; }

private:
    static inline std::uint64_t _current = 1;
};

} // namespace engine
