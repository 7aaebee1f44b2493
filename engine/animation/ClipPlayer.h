#pragma once

#include "engine/animation/AnimationEventSender.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/animation/PartPose.h"
#include "engine/events/Event.h"
#include "engine/render/DrawSizeHistory.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Plays the named clips of an AnimationSet and draws its rig's parts through the camera at its
/// object's transform. Time advances in Update by the frame's game time (or unscaled time) times
/// the player's own TimeScale. A non-looping clip that ends holds its last pose. At each event time
/// of a clip, the named method is called on the components of this object (AnimationEventSender).
class ClipPlayer : public Renderer {
public:
    /// Raised with the clip's name at the end of each pass: once when a non-looping clip ends, and at
    /// every loop of a looping one. Handlers may play another clip; a queued clip starts only when
    /// no handler did.
    Event<const std::string&> OnClipCompleted;

    /// The set whose rig is drawn and whose clips play; null draws and plays nothing. Stops the
    /// current clip and clears the queue. The asset must outlive the player.
    void SetAnimationSet(const AnimationSet* set);
    const AnimationSet* GetAnimationSet() const { return _set; }

    /// Starts `clip` from its beginning (also when it is already playing), looping as the clip says
    /// unless `loop` is given, and clears the queue. False, with an error, for an unknown clip.
    bool Play(const std::string& clip, std::optional<bool> loop = std::nullopt);
    /// Queues `clip` to start when the current clip ends its pass (a looping one at the end of its
    /// current loop); plays it at once when nothing is playing. False, with an error, when unknown.
    bool AddAnimation(const std::string& clip, std::optional<bool> loop = std::nullopt);
    /// Changes to `clip` at the time the current pass stands at, keeping the queue: for a variant of
    /// the same motion (a hit-flash colouring of a walk). Plays it from its start when nothing is
    /// playing. False, with an error, for an unknown clip.
    bool SwitchClip(const std::string& clip);
    /// Drops the current clip and the queue; the rig goes back to its rest pose.
    void Stop();

    /// The clip started last (also after it ended, while its last pose holds); empty when none.
    const std::string& CurrentClip() const;
    /// Seconds into the current pass of the current clip.
    float CurrentTime() const { return _playback.Time(); }
    /// A clip is playing and has not ended.
    bool IsPlaying() const { return _playback.IsPlaying(); }
    /// The duration of one pass of `clip` in seconds at time scale 1; nullopt when the set lacks it.
    std::optional<float> ClipDuration(const std::string& clip) const;

    /// Multiplies the time the player advances by; negative values are taken as 0 (the pose freezes).
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    /// False (the default): advances by game time, standing still at time scale 0. True: by unscaled time.
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Where `part` stands in the world now (its pivot point, turn, scale and alpha); nullopt for a
    /// part the rig lacks or without a set.
    std::optional<PartPose> PartWorldPose(const std::string& part) const;

    /// Draws the parts that have sprites in draw order; nothing without a camera, sprites or set.
    void Draw(RenderContext& context) override;

protected:
    void Update() override;

private:
    struct QueuedClip {
        const AnimationClipData* Clip;
        bool Loop;
    };

    const AnimationClipData* FindOrReport(const std::string& clip) const;
    void Advance(double frameSeconds);
    void OnPassEnd();
    /// World poses of every part, in the rig's order.
    std::vector<PartPose> WorldPoses() const;

    const AnimationSet* _set = nullptr;
    ClipPlayback _playback;
    std::deque<QueuedClip> _queue;
    AnimationEventSender _events;
    float _timeScale = 1;
    bool _unscaledTime = false;
    /// One per rig part, so a part whose scale is animated uses the coarse sprite sizes.
    std::vector<DrawSizeHistory> _drawSizes;
};

} // namespace engine
