/*
 * Loads a rig with its clips and ties the two together by turning each track's part name into an
 * index into the rig, which is why the rig is read first.
 */
#include "engine/animation/AnimationSet.h"

#include <stdexcept>

namespace engine {

const AnimationClipData* AnimationSet::FindClip(const std::string& name) const {
    for (const AnimationClipData& clip : Clips)
        if (clip.Name == name) return &clip;
    return nullptr;
}

void from_json(const nlohmann::json& json, AnimationSet& set) {
    set.Rig = json.value("rig", SpriteRig{});
    // Clips left from an earlier read would make the same names count as repeated.
    set.Clips.clear();
    for (const auto& entry : json.value("clips", nlohmann::json::array())) {
        AnimationClipData clip = entry.get<AnimationClipData>();
        // Compares with the clips added so far, so the second of two equal names throws.
        if (set.FindClip(clip.Name)) throw std::invalid_argument("clip \"" + clip.Name + "\" is listed twice");
        for (PartTrack& track : clip.Tracks) {
            track.PartIndex = set.Rig.FindPart(track.Part);
            if (track.PartIndex < 0)
                throw std::invalid_argument("clip \"" + clip.Name + "\" moves part \"" + track.Part +
                                            "\", which the rig does not have");
        }
        set.Clips.push_back(std::move(clip));
    }
}

} // namespace engine
