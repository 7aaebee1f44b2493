#include "engine/animation/ClipPlayer.h"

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
    if (!found) return false;
    _queue.clear();
    _playback.Start(*found, loop.value_or(found->Loop));
    return true;
}

bool ClipPlayer::AddAnimation(const std::string& clip, std::optional<bool> loop) {
    const AnimationClipData* found = FindOrReport(clip);
    if (!found) return false;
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
    const float time = wasPlaying ? _playback.Time() : 0;
    const bool loop = wasPlaying ? _playback.Loops() : found->Loop;
    _playback.StartAt(*found, loop, time);
    return true;
}

void ClipPlayer::Stop() {
    _queue.clear();
    _playback.Stop();
}

const std::string& ClipPlayer::CurrentClip() const {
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
        const double scale = _timeScale;
        frameSeconds = _playback.Advance(frameSeconds * scale, onEvent, onPassEnd) / scale;
    }
}

void ClipPlayer::OnPassEnd() {
    const std::string clip = CurrentClip();
    const auto generation = _playback.Generation();
    OnClipCompleted.Invoke(clip);
    if (_playback.Generation() != generation || _queue.empty()) return;
    QueuedClip next = _queue.front();
    _queue.pop_front();
    _playback.Start(*next.Clip, next.Loop);
}

std::vector<PartPose> ClipPlayer::WorldPoses() const {
    const auto& parts = _set->Rig.Parts;
    std::vector<PartPose> poses(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) poses[i] = parts[i].RestPose();
    if (const AnimationClipData* clip = _playback.Clip())
        for (const PartTrack& track : clip->Tracks)
            if (track.PartIndex >= 0 && track.PartIndex < static_cast<int>(poses.size()))
                poses[track.PartIndex] = track.Apply(poses[track.PartIndex], _playback.Time());
    // Parents come first, so each part composes onto a finished parent; the chain is built in the
    // object's own space and only then placed through the transform, exactly as child objects are.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].ParentIndex >= 0) poses[i] = poses[parts[i].ParentIndex].Compose(poses[i]);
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
    const float pixelsPerUnit = camera.PixelsPerUnit(context.ScreenInfo);
    const std::vector<PartPose> poses = WorldPoses();
    _drawSizes.resize(_set->Rig.Parts.size());
    for (int index : _set->Rig.DrawOrder) {
        const RigPart& part = _set->Rig.Parts[index];
        const PartPose& pose = poses[index];
        if (part.Sprite.empty() || pose.Alpha <= 0) continue;
        const Vector2 size{part.Size.x * pose.Scale.x * pixelsPerUnit, part.Size.y * pose.Scale.y * pixelsPerUnit};
        const float width = std::abs(size.x), height = std::abs(size.y);
        if (width < 0.5f || height < 0.5f) continue;
        TextureDrawOptions options;
        options.RotationDegrees = pose.Rotation;
        options.FlipX = size.x < 0;
        options.FlipY = size.y < 0;
        // A mirrored sprite shows its pivot on the other side of its box.
        options.Pivot = {options.FlipX ? 1 - part.Pivot.x : part.Pivot.x,
                         options.FlipY ? 1 - part.Pivot.y : part.Pivot.y};
        options.Tint = part.Tint.WithAlpha(pose.Alpha);
        const Vector2 anchor = camera.WorldToScreenPoint(pose.Position, context.ScreenInfo);
        const Rect destination{anchor.x - options.Pivot.x * width, anchor.y - options.Pivot.y * height, width, height};
        const PixelSize drawSize{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
        const bool changing = _drawSizes[index].Changing(drawSize);
        context.Painter.DrawTexture(context.Sprites->GetForDrawSize(part.Sprite, drawSize, changing), destination,
                                    options);
    }
}

} // namespace engine
