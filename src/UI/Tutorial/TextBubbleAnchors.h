#pragma once

/// Which point of the speech bubble sits on its position; the value indexes TextBubble's anchors.
/// There is no upper-left value.
enum class TextBubbleAnchors {
    BOTTOM_LEFT = 0,
    BOTTOM_MIDDLE = 1,
    BOTTOM_RIGHT = 2,
    UP_MIDDLE = 3,
    UP_RIGHT = 4,
};
