/*
 * Counts draws that repeat the last size; a change restarts the count, and 12 repeats settle it.
 */
#include "engine/render/DrawSizeHistory.h"

namespace engine {

bool DrawSizeHistory::Changing(PixelSize drawSize) {
    bool first = _last.width < 0;
    if (drawSize == _last || first) {
        if (_stillFrames < SettleFrames) ++_stillFrames;
    } else {
        _stillFrames = 0;
    }
    _last = drawSize;
    return _stillFrames < SettleFrames;
}

} // namespace engine
