#include "GameFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

// Screen points on the fixture's 720 × 1280 screen.
constexpr engine::Vector2 MainPageBigButton{360, 817};
constexpr engine::Vector2 RoomBackButton{76, 64};

/// The whole game, from the main menu out to a room and back, tapped through the input layer.
class RoomNavigationTest : public GameFixture {
protected:
    std::string LoadedRooms() {
        std::string names;
        for (auto& scene : engine->Scenes().Scenes()) names += (names.empty() ? "" : ",") + scene->Name();
        return names;
    }
};

TEST_F(RoomNavigationTest, TheMainPageLeadsToItsRoomAndTheRoomsBackButtonReturns) {
    struct Case {
        std::string Prefs;
        std::string Room;
    };
    for (const Case& c : {Case{"{}", "Tutorial"}, Case{R"({"tutorial":0})", "Game"}}) {
        SCOPED_TRACE(c.Room);
        WriteData("prefs.json", c.Prefs);
        Restart("MainMenu");
        Frames(2);
        engine::LogCapture log;
        Tap(MainPageBigButton);
        Frames(180); // the click's cooldown, the fade in, the load, half a second, the fade out
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Room : " + c.Room + " Loaded!"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Room : MainMenu Unloaded!"));
        EXPECT_EQ(LoadedRooms(), c.Room);
        // The lesson's tap receiver covers the screen until its first wait (two taps on).
        if (c.Room == "Tutorial")
            for (int tap = 0; tap < 2; ++tap) Tap({360, 640});
        Tap(RoomBackButton);
        Frames(180);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Room : MainMenu Loaded!"));
        EXPECT_EQ(LoadedRooms(), "MainMenu");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

} // namespace
