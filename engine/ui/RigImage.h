#pragma once

#include "engine/animation/ClipPlayback.h"
#include "engine/render/DrawSizeHistory.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

struct AnimationSet;

/// An AnimationSet's rig drawn in a UI rectangle, as a ClipPlayer draws it in the world: the rig's
/// origin sits at the rectangle's centre, one rig unit spans UnitsPerRigUnit canvas units, and every
/// part is multiplied by the graphic's colour. A played clip loops on game time. Upright only: the
/// rectangle's rotation is not applied to the rig.
class RigImage : public Graphic {
public:
    /// The set whose rig is drawn (null draws nothing); back to its rest pose. The asset must outlive it.
    void SetAnimationSet(const AnimationSet* set);
    const AnimationSet* GetAnimationSet() const { return _set; }
    /// Loops `clip` from its start; false, with an error, when the set lacks it (the rest pose stays).
    bool Play(const std::string& clip);
    /// The clip playing, empty when none.
    const std::string& CurrentClip() const;

    float UnitsPerRigUnit() const { return _unitsPerRigUnit; }
    void SetUnitsPerRigUnit(float units) { _unitsPerRigUnit = units < 0 ? 0 : units; }

    void Paint(const GraphicPaint& paint) override;

protected:
    void Update() override;

private:
    const AnimationSet* _set = nullptr;
    ClipPlayback _playback;
    float _unitsPerRigUnit = 100;
    std::vector<DrawSizeHistory> _drawSizes;
};

} // namespace engine
