#pragma once

#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
}

/// The main menu's start page: it offers the play button once the player has started the tutorial
/// (the preference "tutorial" exists) and the tutorial button before that. Tapping the tutorial
/// button records the preference; the view is chosen again the next time the page is created.
/// What the buttons load comes from other components on them.
class MainPage : public BaseMenuPage {
public:
    /// The preference that says the tutorial was started.
    static constexpr const char* TUTORIAL = "tutorial";

    /// The two buttons' objects (a click source on each: an animated button or a plain one).
    void SetButtons(engine::GameObject* playButton, engine::GameObject* playTutorial);

protected:
    /// Shows one of the two buttons by the preference; in the tutorial view, listens to the
    /// tutorial button to record the preference.
    void OnCreate() override;

private:
    void ShowView(bool tutorialStarted);
    void ListenToTutorialButton(engine::GameObject& button);
    void RecordTutorialStarted();

    engine::Weak<engine::GameObject> _playButton;
    engine::Weak<engine::GameObject> _playTutorial;
};
