#pragma once

#include "engine/animation/PartPose.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawSizeHistory.h"

#include <functional>
#include <vector>

namespace engine {

class ClipPlayback;
class Renderer2D;
class TextureCache;
struct SpriteRig;

/// Poses and draws a SpriteRig, for whatever places it: a ClipPlayer in the world, a picture on a canvas.
class RigDrawing {
public:
    /// Every part's pose in the rig's own space at the playback's time (the rest pose without a
    /// clip), each parent composed in; indexed as the rig's parts.
    static std::vector<PartPose> LocalPoses(const SpriteRig& rig, const ClipPlayback& playback);

    /// Draws the parts that have sprites in draw order: a part's position goes through `toScreen`
    /// (screen pixels, y down), its size is multiplied by `pixelsPerUnit`, its tint by `tint`.
    /// `drawSizes` keeps one history per part between frames.
    static void Draw(const SpriteRig& rig, const std::vector<PartPose>& poses,
                     const std::function<Vector2(Vector2)>& toScreen, float pixelsPerUnit, Color tint,
                     Renderer2D& painter, TextureCache& sprites, std::vector<DrawSizeHistory>& drawSizes);
};

} // namespace engine
