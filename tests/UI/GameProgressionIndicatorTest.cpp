/*
 * Loads a small menu page for a chosen chapter and night and checks the labels, carpet and
 * decorations the indicator leaves on it. Open writes both indices into the saved progress, loads
 * the scene and runs one frame, after which the tests read the page through the fixture's
 * pointers. The scene builder runs again on each load, so those pointers and the template values
 * are fresh every time.
 */
#include "UI/GameProgressionIndicator.h"

#include "Game/Grid/NightCollection.h"
#include "Game/WaveSaver.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

/// Two chapters, "Attic" of 10 nights and "Cellar" of 3, and a main page whose labels, carpet and
/// one decoration per chapter the indicator drives.
class GameProgressionIndicatorTest : public ::testing::Test {
protected:
    GameProgressionIndicatorTest() {
        nlohmann::json nights = nlohmann::json::array();
        for (int i = 0; i < 10; ++i) nights.push_back("Night" + std::to_string(i));
        from_json(nlohmann::json{{"Capitols",
                                  {{{"Name", "Attic"}, {"Nights", nights}},
                                   {{"Name", "Cellar"}, {"Nights", {"A", "B", "C"}}}}}},
                  chapters);
        engine.Scenes().Register("Menu", [this](Scene& scene) {
            GameObject& page = scene.CreateRoot("MainPage");
            night = &page.AddChild("Night").AddComponent<Text>();
            // The template values differ from anything the indicator writes, so a test can tell an
            // untouched page from an updated one.
            night->SetText("template chapter");
            wave = &page.AddChild("Wave").AddComponent<Text>();
            wave->SetText("template night");
            carpet = &page.AddChild("Carpet").AddComponent<UIImage>();
            carpet->SetSprite("carpet_template");
            atticToys = &page.AddChild("AtticToys");
            cellarToys = &page.AddChild("CellarToys");
            auto& indicator = page.AddComponent<GameProgressionIndicator>();
            indicator.Initialize(progress);
            indicator.SetTexts(night, wave);
            indicator.SetNightCollection(&chapters);
            indicator.SetCarpetImage(carpet);
            // The number in each entry is the zero-based chapter it belongs to: 0 for Attic, 1 for
            // Cellar.
            indicator.SetProgressionLevels(
                {{{atticToys->GetWeak()}, 0, "carpet_attic"}, {{cellarToys->GetWeak()}, 1, "carpet_cellar"}});
        });
    }
    // The indices are set before the load so that the new page's indicator finds them in place.
    // The parameter `night` hides the Text member of that name in this method.
    void Open(int capitol, int night) {
        progress.CapitolIndex().SetValue(capitol);
        progress.NightIndex().SetValue(night);
        engine.Scenes().LoadScene("Menu");
        engine.Frame(1.0 / 60);
    }

    NightCollection chapters;
    WaveSaver progress;
    // Declared after the chapters and the progress, so it is destroyed before them; the indicator
    // in its scene refers to both.
    Engine engine;
    Text* night = nullptr;
    Text* wave = nullptr;
    UIImage* carpet = nullptr;
    GameObject* atticToys = nullptr;
    GameObject* cellarToys = nullptr;
};

TEST_F(GameProgressionIndicatorTest, LabelsCountChapterAndNightFromOne) {
    // Chapter index 0 reads as 1, night index 4 as 5, and the 10 is the number of nights in Attic.
    Open(0, 4);
    EXPECT_EQ(night->GetText(), "1: Attic");
    EXPECT_EQ(wave->GetText(), "LEVEL: 5 / 10");
}

TEST_F(GameProgressionIndicatorTest, OnlyTheCurrentChaptersDecorationsAndCarpetShow) {
    Open(1, 2);
    EXPECT_EQ(night->GetText(), "2: Cellar");
    EXPECT_EQ(wave->GetText(), "LEVEL: 3 / 3");
    EXPECT_EQ(carpet->Sprite(), "carpet_cellar");
    EXPECT_TRUE(cellarToys->ActiveSelf());
    EXPECT_FALSE(atticToys->ActiveSelf());
}

TEST_F(GameProgressionIndicatorTest, AChapterPastTheCollectionLogsOnceAndChangesNothing) {
    // With two chapters the valid indices are 0 and 1, so 2 is the first one past the end and -1
    // lies below the start.
    for (int capitol : {2, -1}) {
        SCOPED_TRACE(capitol);
        // Removes the page of the previous round before a new capture starts, so the single error
        // counted belongs to the page loaded next.
        engine.Scenes().UnloadAll();
        LogCapture log;
        Open(capitol, 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(night->GetText(), "template chapter");
        EXPECT_EQ(wave->GetText(), "template night");
        EXPECT_EQ(carpet->Sprite(), "carpet_template");
        // The builder leaves both decorations active, so neither may have been switched off.
        EXPECT_TRUE(atticToys->ActiveSelf() && cellarToys->ActiveSelf());
    }
}

} // namespace
