/*
 * Drives a clip clock with frame time and turns the pose it stands at into draw calls. Update
 * scales the frame's time into _playback, whose callbacks send clip events and, at a pass end,
 * notify listeners and start the next queued clip. Draw and PartWorldPose read that same clock, so
 * they show whatever the last advance left. The clock and the queue both hold pointers into the
 * current set's clips.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/RigDrawing.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"

#include <cmath>

namespace engine {
namespace {

/// Each clip change inside one frame (a completion handler playing the next clip) uses one round;
/// a chain of instant clips cannot hold the frame longer than this.
constexpr int MaximumClipChangesPerFrame = 8;

} // namespace

void ClipPlayer::SetAnimationSet(const AnimationSet* set) {
    // Stop must follow a change of set, because the clock and the queue still point at the old
    // set's clips.
    _set = set;
    Stop();
}

const AnimationClipData* ClipPlayer::FindOrReport(const std::string& clip) const {
    if (!_set) {
        Log::ErrorF("ClipPlayer on '{}' has no animation set to play '{}'", GetGameObject().Name(), clip);
        return nullptr;
    }
    const AnimationClipData* found = _set->FindClip(clip);
    if (!found) Log::ErrorF("Animation clip '{}' is not in the animation set of '{}'", clip, GetGameObject().Name());
    return found;
}

bool ClipPlayer::Play(const std::string& clip, std::optional<bool> loop) {
    const AnimationClipData* found = FindOrReport(clip);
    // A failed lookup returns before anything is touched, so the current clip and the queue carry
    // on.
    if (!found) return false;
    _queue.clear();
    _playback.Start(*found, loop.value_or(found->Loop));
    return true;
}

bool ClipPlayer::AddAnimation(const std::string& clip, std::optional<bool> loop) {
    const AnimationClipData* found = FindOrReport(clip);
    if (!found) return false;
    // Also true after a non-looping clip has ended and merely holds its last pose, when no pass
    // end would come to start a queued clip.
    if (!_playback.IsPlaying()) {
        _playback.Start(*found, loop.value_or(found->Loop));
        return true;
    }
    _queue.push_back({found, loop.value_or(found->Loop)});
    return true;
}

bool ClipPlayer::SwitchClip(const std::string& clip) {
    const AnimationClipData* found = FindOrReport(clip);
    if (!found) return false;
    const bool wasPlaying = _playback.IsPlaying();
    // Read before StartAt resets the clock. StartAt clamps it: 0.8 seconds into the old clip
    // becomes 0.5 in a clip 0.5 long, whose pass then ends on the next advance.
    const float time = wasPlaying ? _playback.Time() : 0;
    // A running clip hands on its own loop setting, which may have been overridden in Play;
    // otherwise the new clip's setting applies.
    const bool loop = wasPlaying ? _playback.Loops() : found->Loop;
    _playback.StartAt(*found, loop, time);
    return true;
}

void ClipPlayer::Stop() {
    _queue.clear();
    _playback.Stop();
}

const std::string& ClipPlayer::CurrentClip() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return _playback.Clip() ? _playback.Clip()->Name : none;
}

std::optional<float> ClipPlayer::ClipDuration(const std::string& clip) const {
    const AnimationClipData* found = _set ? _set->FindClip(clip) : nullptr;
    if (!found) return std::nullopt;
    return found->Duration;
}

void ClipPlayer::Update() {
    const Time& time = GetTime();
    Advance(_unscaledTime ? time.UnscaledDeltaTime : time.DeltaTime);
}

void ClipPlayer::Advance(double frameSeconds) {
    auto onEvent = [this](const AnimationEvent& event) { _events.Send(GetGameObject(), event.Method, CurrentClip()); };
    auto onPassEnd = [this] { OnPassEnd(); };
    // Left-over time is kept in frame seconds, so a handler that changes the time scale (a gate
    // freezing its pose) is obeyed for the rest of the frame.
    for (int round = 0; round < MaximumClipChangesPerFrame && frameSeconds > 0 && _timeScale > 0; ++round) {
        // Held for the whole round because a handler may change _timeScale, and the left-over must
        // be divided by the factor it was multiplied by. At scale 2, a frame of 0.1 gives 0.2 clip
        // seconds; if 0.05 is left, 0.025 frame seconds go to the next round at the new scale.
        const double scale = _timeScale;
        frameSeconds = _playback.Advance(frameSeconds * scale, onEvent, onPassEnd) / scale;
    }
}

void ClipPlayer::OnPassEnd() {
    const std::string clip = CurrentClip();
    const auto generation = _playback.Generation();
    OnClipCompleted.Invoke(clip);
    // A changed generation means a handler started or stopped a clip, and that choice wins over
    // the queue.
    if (_playback.Generation() != generation || _queue.empty()) return;
    QueuedClip next = _queue.front();
    _queue.pop_front();
    // Starting a clip here changes the generation, so the running ClipPlayback::Advance returns
    // its left-over time and the loop in Advance spends it on this clip within the same frame.
    _playback.Start(*next.Clip, next.Loop);
}

// Dereferences _set unchecked, so callers must test it first, as PartWorldPose and Draw do.
std::vector<PartPose> ClipPlayer::WorldPoses() const {
    // The chain is built in the object's own space and only then placed through the transform,
    // exactly as child objects are.
    std::vector<PartPose> poses = RigDrawing::LocalPoses(_set->Rig, _playback);
    const Transform& transform = GetGameObject().GetTransform();
    const Vector2 objectScale = transform.LossyScale();
    const float objectRotation = transform.Rotation();
    for (PartPose& pose : poses) {
        pose.Position = transform.TransformPoint(pose.Position);
        pose.Rotation += objectRotation;
        pose.Scale = Vector2::Scale(objectScale, pose.Scale);
    }
    return poses;
}

std::optional<PartPose> ClipPlayer::PartWorldPose(const std::string& part) const {
    if (!_set) return std::nullopt;
    const int index = _set->Rig.FindPart(part);
    if (index < 0) return std::nullopt;
    return WorldPoses()[index];
}

void ClipPlayer::Draw(RenderContext& context) {
    if (!_set || !context.ActiveCamera || !context.Sprites) return;
    const Camera& camera = *context.ActiveCamera;
    const Screen& screen = context.ScreenInfo;
    RigDrawing::Draw(
        _set->Rig, WorldPoses(), [&](Vector2 world) { return camera.WorldToScreenPoint(world, screen); },
        camera.PixelsPerUnit(screen), Color::White(), context.Painter, *context.Sprites, _drawSizes);
}

} // namespace engine
