/*
 * Boots the game headless into a room given by name and checks the outcome that BootGame reports,
 * the active scene and the room manager's current room.
 */
#include "GameFixture.h"

#include "Room.h"
#include "RoomManager.h"
#include "RoomManagerLoader.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

namespace {

class GameBootTest : public GameFixture {
protected:
    BootOutcome BootInRoom(const std::string& room) {
        // The first scene stays empty, so the room alone decides what gets loaded.
        return BootGame(*engine, {.DataFolder = Data.Path(),
                                  .AssetsFolder = NIGHTGATE_SOURCE_ASSETS,
                                  .Headless = true,
                                  .FirstScene = {},
                                  .FirstRoom = room});
    }
};

TEST_F(GameBootTest, AFirstRoomTakesThePlaceOfTheStartScreenAndIsTheRoomManagersCurrentRoom) {
    ASSERT_EQ(BootInRoom("MainMenu"), BootOutcome::Started);
    Frames(2);
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "MainMenu");
    RoomManager* rooms = RoomManagerLoader::GetRoomManager(*engine);
    ASSERT_NE(rooms, nullptr);
    // Compares addresses: the manager must hold the very Room object that the asset cache hands
    // out.
    EXPECT_EQ(rooms->CurrentRoom(), engine->Assets().Get<Room>("MainMenu"));
}

TEST_F(GameBootTest, AnUnknownFirstRoomLoadsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(BootInRoom("Cellar"), BootOutcome::UnknownRoom);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no room named 'Cellar'"));
    // With an unknown name the boot does not fall back to the start screen; no scene becomes
    // active.
    EXPECT_EQ(engine->Scenes().ActiveScene(), nullptr);
}

} // namespace
