/*
 * Rewrites the wave label whenever the controller's current wave index is delivered, reading the
 * wave count at that same moment.
 */
#include "UI/InGame/UiDisplayWaveCount.h"

#include "Game/Grid/WaveController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

void UiDisplayWaveCount::Initialize(WaveController& waveController) {
    _waveController = waveController.GetWeakAs<WaveController>();
}

void UiDisplayWaveCount::SetWaveText(engine::Text* waveText) {
    _waveText = waveText ? waveText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

// Index 0 of 5 waves gives "1/5", and index 4 gives "5/5".
std::string UiDisplayWaveCount::WaveText(int index, int count) { return fmt::format("{0}/{1}", index + 1, count); }

void UiDisplayWaveCount::OnStart() {
    WaveController* waves = _waveController.Get();
    if (!waves) {
        engine::Log::ErrorF("The wave counter on '{0}' has no wave controller to follow", GetGameObject().Name());
        return;
    }
    waves->CurrentWaveIndex().Subscribe(*this, [this](const int& index) {
        // Both are looked up at each delivery instead of being captured, since either may be gone
        // by then and the count may differ from the one at subscription.
        WaveController* controller = _waveController.Get();
        engine::Text* text = _waveText.Get();
        if (controller && text) text->SetText(WaveText(index, controller->CurrentWaveCount()));
    });
}
