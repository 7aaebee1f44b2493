/*
 * Boots a match room on a simulated 1080 × 1920 screen with insets and checks that its buttons
 * stay inside the safe area. SetUp swaps the fixture's engine for one whose headless platform
 * reports the insets; BootRoom then starts the room under test and waits for its pause button
 * before any box is measured. The same check runs for each room named in the suite's parameters.
 */
#include "MainMenuTestBed.h"

#include "engine/platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// A match on a phone with a notch: its buttons stay clear of the insets.
class MatchSafeAreaTest : public MainMenuTestBed, public testing::WithParamInterface<const char*> {
protected:
    static constexpr engine::PixelSize Screen{1080, 1920};
    static constexpr engine::SafeAreaInsets Notch{0, 88, 0, 68};

    void SetUp() override {
        // The application was built on the engine, so it has to go before the engine is shut down
        // and replaced.
        application.reset();
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>();
        auto headless = std::make_unique<engine::HeadlessPlatform>(Screen, Notch);
        // Taken before the move: from then on the application owns the platform and this pointer
        // only observes it.
        platform = headless.get();
        application = std::make_unique<engine::Application>(*engine, std::move(headless),
                                                            std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
    }
    void BootRoom(const std::string& room) {
        WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0,"battleTutorial":0})");
        ASSERT_EQ(BootGame(*engine, {.DataFolder = Data.Path(),
                                     .AssetsFolder = NIGHTGATE_SOURCE_ASSETS,
                                     .Headless = true,
                                     .FirstScene = {},
                                     .FirstRoom = room}),
                  BootOutcome::Started);
        // Running out of frames does not fail here; the test's null check on each button reports
        // it.
        for (int i = 0; i < 600 && !(Named("PauseButton") && engine->Scenes().ActiveScene()->Name() == room); ++i)
            Frames(1);
        Frames(2);
    }
};

TEST_P(MatchSafeAreaTest, TheTopBarsButtonsAndThePlayButtonKeepOutOfTheInsets) {
    BootRoom(GetParam());
    for (const char* name : {"BackButton", "PauseButton", "PlayButton"}) {
        engine::GameObject* button = Named(name);
        ASSERT_NE(button, nullptr) << name;
        ScreenBox box = BoxOf(*button);
        EXPECT_GE(box.Top, Notch.top) << name;
        EXPECT_LE(box.Bottom, Screen.height - Notch.bottom) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, MatchSafeAreaTest, testing::Values("Game", "Visiting"));

} // namespace
