/*
 * On entering ClickPlay, converts the play button's screen position to a world point, places the
 * indicator there, shows the button and listens for its press. The first press removes both the
 * indicator and the listener.
 */
#include "Game/Tutorial/TutorialClickPlay.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Game::Tutorial {

void TutorialClickPlay::SetPlayButton(engine::Button* playButton) {
    _playButton = playButton ? playButton->GetWeakAs<engine::Button>() : engine::Weak<engine::Button>{};
}

void TutorialClickPlay::OnCreate() {
    WhenEntering(TutorialState::ClickPlay, [this] { ShowPlayButtonIndicator(); });
}

void TutorialClickPlay::ShowPlayButtonIndicator() {
    engine::Log::Info("Creating play button indicator");
    SetNextStepInputActive(false);
    engine::Button* button = _playButton.Get();
    if (!button) {
        engine::Log::ErrorF("The tutorial step on '{0}' has no play button to show", GetGameObject().Name());
        return;
    }
    // Without a world point only the indicator is left out; the button is still shown and listened
    // to below.
    if (std::optional<engine::Vector2> world = PlayButtonWorldPoint()) {
        engine::Log::InfoF("({0:.2f}, {1:.2f})", world->x, world->y);
        if (engine::GameObject* indicator = PlaceIndicator(_indicatorPrefab, *world))
            _indicatorInstance = indicator->GetWeak();
    }
    button->GetGameObject().SetActive(true);
    // The stored id marks a live listener, so entering the state again before a press does not add
    // a second one.
    if (!_clickListener) _clickListener = button->AddListener([this] { PlayButton_OnClick(); });
}

std::optional<engine::Vector2> TutorialClickPlay::PlayButtonWorldPoint() const {
    engine::Button* button = _playButton.Get();
    auto* rect = button ? button->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Camera* camera = engine::Camera::Main(EngineRef());
    if (!rect || !camera) return std::nullopt;
    // The overlay canvas's space is the screen's; the centre of the corners is the button's middle.
    const auto corners = rect->ScreenCorners();
    if (!corners) return std::nullopt;
    engine::Vector2 centre{};
    // Each of the four corners adds a quarter of itself, which gives their mean: (100, 50), (100,
    // 150), (300, 150) and (300, 50) sum to (200, 100).
    for (engine::Vector2 corner : *corners) centre = centre + corner * 0.25f;
    return camera->ScreenToWorldPoint(centre);
}

void TutorialClickPlay::PlayButton_OnClick() {
    DestroyIndicator(_indicatorInstance);
    // The id is dereferenced only when the button still exists and a listener is recorded.
    if (engine::Button* button = _playButton.Get(); button && _clickListener) button->RemoveListener(*_clickListener);
    // Clearing the id lets a later entry into the state register a listener again.
    _clickListener.reset();
}

} // namespace Game::Tutorial
