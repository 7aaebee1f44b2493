/*
 * Chooses between two buttons when the page is created, by whether the preference key exists, and
 * writes that key when the tutorial button is tapped. SetButtons has to come before OnCreate,
 * which reads the two references to set the view and to subscribe. Without a preference store the
 * page falls back to the tutorial view, and a tap is logged as an error instead of being recorded.
 */
#include "UI/MainMenu/MainPage.h"

#include "UI/Buttons/IButtonClick.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"

void MainPage::SetButtons(engine::GameObject* playButton, engine::GameObject* playTutorial) {
    _playButton = playButton ? playButton->GetWeak() : engine::Weak<engine::GameObject>{};
    _playTutorial = playTutorial ? playTutorial->GetWeak() : engine::Weak<engine::GameObject>{};
}

void MainPage::OnCreate() {
    engine::PreferenceStore* preferences = GetEngine() ? GetEngine()->Preferences() : nullptr;
    if (!preferences) engine::Log::Error("MainPage has no preference store; it offers the tutorial");
    bool tutorialStarted = preferences && preferences->HasKey(TUTORIAL);
    ShowView(tutorialStarted);
    // In the play view the tutorial button is inactive and its key already exists, so there is
    // nothing to listen for.
    if (!tutorialStarted)
        if (auto* tutorial = _playTutorial.Get()) ListenToTutorialButton(*tutorial);
}

void MainPage::ShowView(bool tutorialStarted) {
    if (auto* tutorial = _playTutorial.Get()) tutorial->SetActive(!tutorialStarted);
    if (auto* play = _playButton.Get()) play->SetActive(tutorialStarted);
}

void MainPage::ListenToTutorialButton(engine::GameObject& button) {
    if (auto* clickSource = button.GetComponent<IButtonClick>()) {
        clickSource->OnClick().Subscribe(*this, [this] { RecordTutorialStarted(); });
    } else if (auto* plain = button.GetComponent<engine::Button>()) {
        plain->OnClick.Subscribe(*this, [this] { RecordTutorialStarted(); });
    } else {
        engine::Log::ErrorF("Tutorial button '{}' has no click source", button.Name());
    }
}

void MainPage::RecordTutorialStarted() {
    engine::PreferenceStore* preferences = GetEngine() ? GetEngine()->Preferences() : nullptr;
    if (!preferences) {
        engine::Log::Error("MainPage has no preference store; the tutorial's start is not recorded");
        return;
    }
    // The value carries no meaning: OnCreate asks HasKey, so a stored 0 still counts as started,
    // and a repeated tap writes the same entry again.
    preferences->SetInt(TUTORIAL, 0);
}
