#pragma once

namespace engine {

/// Where a finger is in its life. The platforms report Began, Moved, Ended and Canceled as they
/// happen; Stationary is for the input layer, which gives it to a held finger that did not move
/// during a frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace engine
