/*
 * Computes the poses of a rig's parts from a playback clock and draws posed parts as sprites.
 * LocalPoses stays in the rig's space; the caller places its result before passing it to Draw.
 * Poses, parts and draw-size histories share one index, so they must belong to the same rig.
 */
#include "engine/animation/RigDrawing.h"

#include "engine/animation/ClipPlayback.h"
#include "engine/animation/SpriteRig.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine {

// Works in three passes: rest poses, then the clip's tracks, then parents. Tracks must be applied
// before composing, because they change a part relative to its parent. Tracks with an unresolved
// or out-of-range index are skipped, and two tracks on one part build on each other.
std::vector<PartPose> RigDrawing::LocalPoses(const SpriteRig& rig, const ClipPlayback& playback) {
    const auto& parts = rig.Parts;
    std::vector<PartPose> poses(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) poses[i] = parts[i].RestPose();
    if (const AnimationClipData* clip = playback.Clip())
        for (const PartTrack& track : clip->Tracks)
            if (track.PartIndex >= 0 && track.PartIndex < static_cast<int>(poses.size()))
                poses[track.PartIndex] = track.Apply(poses[track.PartIndex], playback.Time());
    // Parents come first, so each part composes onto a finished parent.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].ParentIndex >= 0) poses[i] = poses[parts[i].ParentIndex].Compose(poses[i]);
    return poses;
}

void RigDrawing::Draw(const SpriteRig& rig, const std::vector<PartPose>& poses,
                      const std::function<Vector2(Vector2)>& toScreen, float pixelsPerUnit, Color tint,
                      Renderer2D& painter, TextureCache& sprites, std::vector<DrawSizeHistory>& drawSizes) {
    drawSizes.resize(rig.Parts.size());
    for (int index : rig.DrawOrder) {
        const RigPart& part = rig.Parts[index];
        const PartPose& pose = poses[index];
        if (part.Sprite.empty() || pose.Alpha <= 0) continue;
        // The sign carries mirroring: size 2 at scale -0.5 and 100 pixels per unit gives -100,
        // drawn 100 wide and flipped.
        const Vector2 size{part.Size.x * pose.Scale.x * pixelsPerUnit, part.Size.y * pose.Scale.y * pixelsPerUnit};
        const float width = std::abs(size.x), height = std::abs(size.y);
        // Below half a pixel the rounded draw size would be 0.
        if (width < 0.5f || height < 0.5f) continue;
        TextureDrawOptions options;
        options.RotationDegrees = pose.Rotation;
        options.FlipX = size.x < 0;
        options.FlipY = size.y < 0;
        // A mirrored sprite shows its pivot on the other side of its box.
        options.Pivot = {options.FlipX ? 1 - part.Pivot.x : part.Pivot.x,
                         options.FlipY ? 1 - part.Pivot.y : part.Pivot.y};
        options.Tint = part.Tint.WithAlpha(pose.Alpha) * tint;
        const Vector2 anchor = toScreen(pose.Position);
        // Places the box so that its pivot lands on the anchor. With the anchor at x 300, width
        // 100 and pivot 0.25, the left edge is 275; flipped, the pivot becomes 0.75 and the edge
        // 225.
        const Rect destination{anchor.x - options.Pivot.x * width, anchor.y - options.Pivot.y * height, width, height};
        const PixelSize drawSize{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
        const bool changing = drawSizes[index].Changing(drawSize);
        painter.DrawTexture(sprites.GetForDrawSize(part.Sprite, drawSize, changing), destination, options);
    }
}

} // namespace engine
