/*
 * Moves the fill of the wave bar to the share of waves reached each time the controller delivers a
 * wave index. OnStart subscribes, TargetFill turns index and count into a share, and MoveTo tweens
 * the image towards it.
 */
#include "UI/InGame/UiDisplayWaveProgress.h"

#include "Game/Grid/WaveController.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

void UiDisplayWaveProgress::Initialize(WaveController& waveController) {
    _waveController = waveController.GetWeakAs<WaveController>();
}

void UiDisplayWaveProgress::SetImageFill(engine::UIImage* imageFill) {
    _imageFill = imageFill ? imageFill->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
}

float UiDisplayWaveProgress::TargetFill(int index, int count) {
    // Guards the division below. The casts keep it from being an integer division: index 1 of 4
    // gives 2 / 4 = 0.5, not 0.
    if (count == 0) return 0;
    return static_cast<float>(index + 1) / static_cast<float>(count);
}

void UiDisplayWaveProgress::OnStart() {
    WaveController* waves = _waveController.Get();
    if (!waves) {
        engine::Log::ErrorF("The wave bar on '{0}' has no wave controller to follow", GetGameObject().Name());
        return;
    }
    waves->CurrentWaveIndex().Subscribe(*this, [this](const int& index) {
        if (WaveController* controller = _waveController.Get())
            MoveTo(TargetFill(index, controller->CurrentWaveCount()));
    });
}

void UiDisplayWaveProgress::MoveTo(float target) {
    engine::UIImage* image = _imageFill.Get();
    if (!image) return;
    // Read once and captured by value, so the path stays a straight line from here: going from
    // 0.25 to 0.5, v = 0.5 sets 0.375.
    const float start = image->FillAmount();
    // Each change starts its own tween from where the bar stands; earlier ones run on beside it.
    engine::Weak<engine::UIImage> fill = _imageFill;
    // The image is captured weakly because it may be gone before the tween ends. The clamp caps a
    // target above 1, such as 1.25 for index 4 of 4.
    EngineRef()
        .Tweens()
        .Number(0, 1, FillSeconds,
                [fill, start, target](float v) {
                    if (engine::UIImage* bar = fill.Get())
                        bar->SetFillAmount(std::clamp(start + (target - start) * v, 0.0f, 1.0f));
                })
        .SetLink(*this);
}
