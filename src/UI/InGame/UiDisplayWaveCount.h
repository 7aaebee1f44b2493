#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class Text;
}
class WaveController;

/// The wave counter in the HUD: "current/count", the current wave counted from 1.
class UiDisplayWaveCount : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(WaveController& waveController);
    /// Scene data.
    void SetWaveText(engine::Text* waveText);

    /// The counter's text for the 0-based wave `index` of a night of `count` waves.
    static std::string WaveText(int index, int count);

protected:
    void OnStart() override;

private:
    engine::Weak<engine::Text> _waveText;
    engine::Weak<WaveController> _waveController;
};
