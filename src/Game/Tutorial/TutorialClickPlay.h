#pragma once

#include "Game/Tutorial/TutorialStateBehaviour.h"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
}

namespace Game::Tutorial {

/// The lesson's last state: shows the play button again and points at it until its first press,
/// which starts the wave as the battle always does. The tap receiver stays off from here on.
class TutorialClickPlay : public TutorialStateBehaviour {
public:
    /// Scene data: the play button, on a screen-overlay canvas.
    void SetPlayButton(engine::Button* playButton);
    /// Scene data: the template of the button's pointer.
    void SetIndicatorPrefab(std::string prefab) { _indicatorPrefab = std::move(prefab); }

protected:
    /// Finds the machine; follows ClickPlay.
    void OnCreate() override;

private:
    void ShowPlayButtonIndicator();
    /// The world point under the button's centre, through the main camera; none without either.
    std::optional<engine::Vector2> PlayButtonWorldPoint() const;
    void PlayButton_OnClick();

    std::string _indicatorPrefab;
    engine::Weak<engine::Button> _playButton;
    engine::Weak<engine::GameObject> _indicatorInstance;
    std::optional<std::uint64_t> _clickListener;
};

} // namespace Game::Tutorial
