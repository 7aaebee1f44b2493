/*
 * Checks that the main page picks its visible button, play or tutorial, by whether a preference
 * key exists, and that a tutorial click stores that key. The choice is made when the scene loads,
 * so a test has to set its preferences before calling Open.
 */
#include "UI/MainMenu/MainPage.h"

#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

/// A main page with a plain play and tutorial button, over a preference store in its own folder.
class MainPageTest : public ::testing::Test {
protected:
    MainPageTest() {
        engine.SetPreferences(std::make_unique<PreferenceStore>(folder.Path()));
        // The builder runs on each load, not here. The button pointers stay null until Open, and a
        // later Open replaces them with those of the new page.
        engine.Scenes().Register("Menu", [this](Scene& scene) {
            GameObject& page = scene.CreateRoot("MainPage");
            play = &page.AddChild("Play");
            tutorial = &page.AddChild("Tutorial");
            tutorialButton = &tutorial->AddComponent<Button>();
            page.AddComponent<MainPage>().SetButtons(play, tutorial);
        });
    }
    void Open() { engine.Scenes().LoadScene("Menu"); }
    PreferenceStore& Prefs() { return *engine.Preferences(); }

    // Declared before the engine so that it is destroyed after it; the engine owns the store that
    // works in this folder.
    TempFolder folder;
    Engine engine;
    GameObject* play = nullptr;
    GameObject* tutorial = nullptr;
    Button* tutorialButton = nullptr;
};

TEST_F(MainPageTest, WithoutTheTutorialKeyOnlyTheTutorialButtonShows) {
    Open();
    EXPECT_TRUE(tutorial->ActiveSelf());
    EXPECT_FALSE(play->ActiveSelf());
}

TEST_F(MainPageTest, WithTheTutorialKeyOnlyThePlayButtonShows) {
    Prefs().SetString(MainPage::TUTORIAL, "any kind of value counts");
    Open();
    EXPECT_TRUE(play->ActiveSelf());
    EXPECT_FALSE(tutorial->ActiveSelf());
}

TEST_F(MainPageTest, TheTutorialClickRecordsTheKeyAndTheNextVisitShowsPlay) {
    Open();
    tutorialButton->OnClick.Invoke();
    EXPECT_TRUE(Prefs().HasKey(MainPage::TUTORIAL));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt(MainPage::TUTORIAL, -1), 0);
    EXPECT_TRUE(tutorial->ActiveSelf()) << "the click changes nothing on screen";

    // Unloading removes the old page, so the next Open builds one that reads the key again.
    engine.Scenes().UnloadAll();
    Open();
    EXPECT_TRUE(play->ActiveSelf());
    EXPECT_FALSE(tutorial->ActiveSelf());
}

} // namespace
