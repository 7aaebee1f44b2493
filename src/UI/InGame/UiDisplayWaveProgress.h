#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class UIImage;
}
class WaveController;

/// The wave counter's bar: filled to the share of the night's waves reached, moving there over
/// 0.3 s of game time at every change of the wave.
class UiDisplayWaveProgress : public engine::Component {
public:
    static constexpr double FillSeconds = 0.3;

    /// Inject-marked.
    void Initialize(WaveController& waveController);
    /// Scene data.
    void SetImageFill(engine::UIImage* imageFill);

    /// The fill for the 0-based wave `index` of `count` waves; 0 when the night has no waves yet
    /// (a count of 0 is what the tutorial reports before its first cleared wave).
    static float TargetFill(int index, int count);

protected:
    void OnStart() override;

private:
    void MoveTo(float target);

    engine::Weak<engine::UIImage> _imageFill;
    engine::Weak<WaveController> _waveController;
};
