/*
 * Loops a clip on an animation set's rig and draws the posed rig centred in a UI rectangle. A set
 * has to be given before Play can find a clip in it; Update then moves the playback on by game
 * time, and Paint poses the rig from that same playback.
 */
#include "engine/ui/RigImage.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/RigDrawing.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/GraphicPaint.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RigImage::SetAnimationSet(const AnimationSet* set) {
    _set = set;
    // The playback was started from a clip of the previous set, so neither it nor the draw sizes
    // kept for the old rig may carry over.
    _playback.Stop();
    _drawSizes.clear();
}

bool RigImage::Play(const std::string& clip) {
    const AnimationClipData* found = _set ? _set->FindClip(clip) : nullptr;
    if (!found) {
        Log::ErrorF("Rig picture '{0}' has no clip '{1}' to play", GetGameObject().Name(), clip);
        return false;
    }
    _playback.Start(*found, true);
    return true;
}

const std::string& RigImage::CurrentClip() const {
    // Static, so the returned reference stays valid when no clip is playing.
    static const std::string none;
    return _playback.Clip() ? _playback.Clip()->Name : none;
}

void RigImage::Update() {
    // A portrait has no listeners for the clip's events or pass ends.
    _playback.Advance(
        GetTime().DeltaTime, [](const AnimationEvent&) {}, [] {});
}

void RigImage::Paint(const GraphicPaint& paint) {
    if (!_set || !paint.Sprites) return;
    const ScreenQuad quad = paint.Space.QuadOf(GetRectTransform());
    if (quad.Box.IsEmpty()) return;
    const Vector2 origin = quad.Box.Center();
    const float pixelsPerRigUnit = _unitsPerRigUnit * quad.PixelsPerUnit;
    // The rig's y grows upward, the screen's downward.
    auto toScreen = [&](Vector2 point) {
        // With 200 pixels per rig unit and the origin at (400, 300), rig point (0.5, 1) lands at
        // (500, 100).
        return Vector2{origin.x + point.x * pixelsPerRigUnit, origin.y - point.y * pixelsPerRigUnit};
    };
    RigDrawing::Draw(_set->Rig, RigDrawing::LocalPoses(_set->Rig, _playback), toScreen, pixelsPerRigUnit,
                     DrawnColor(paint.GroupAlpha), paint.Painter, *paint.Sprites, _drawSizes);
}

} // namespace engine
