/*
 * Checks that a scene reference read from JSON finds its loaded scene by path, and that a room
 * takes its name and kind from JSON. The first test needs an engine with loaded scenes to search,
 * while the second works on a bare `Room` without one.
 */
#include "RuntimeSceneReference.h"
#include "Room.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

RuntimeSceneReference Reference(const char* json) {
    RuntimeSceneReference reference;
    from_json(nlohmann::json::parse(json), reference);
    return reference;
}

TEST(RuntimeSceneReferenceTest, FindReturnsTheFirstLoadedSceneAtItsPathAndWarnsWhenThereIsNone) {
    engine::Engine engine;
    for (const char* name : {"A", "B"}) engine.Scenes().Register(name, [](engine::Scene&) {});
    // Two scenes named B end up loaded, so `Find` has to pick the earlier one, whose pointer is
    // kept in `b`.
    engine::Scene* a = engine.Scenes().LoadScene("A");
    engine::Scene* b = engine.Scenes().LoadScene("B");
    engine.Scenes().LoadScene("B");
    engine::LogCapture log;
    EXPECT_EQ(Reference(R"({"_sceneName": "B", "_scenePath": "B"})").Find(engine.Scenes()), b);
    // The name X matches no scene, yet the path A does: the path decides.
    EXPECT_EQ(Reference(R"({"_sceneName": "X", "_scenePath": "A"})").Find(engine.Scenes()), a);
    EXPECT_EQ(Reference(R"({"_sceneName": "C", "_scenePath": "C"})").Find(engine.Scenes()), nullptr);
    EXPECT_FALSE(log.Contains("Scene was not assigned!!"));

    // An empty object leaves the reference unassigned, which warns; an assigned path with no
    // loaded scene, as C above, returns null without that warning.
    RuntimeSceneReference unassigned = Reference("{}");
    EXPECT_FALSE(unassigned.IsAssigned());
    EXPECT_EQ(unassigned.Find(engine.Scenes()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Scene was not assigned!!"));
    engine.Shutdown();
}

TEST(RoomTest, ARoomReadsItsSceneAndKindAndRefusesAnUnknownKind) {
    Room room;
    from_json(
        nlohmann::json::parse(R"({"Scene": {"_sceneName": "Visiting", "_scenePath": "Visiting"}, "RoomType": 4})"),
        room);
    EXPECT_EQ(room.Name(), "Visiting");
    EXPECT_EQ(room.RoomType, RoomType::Visiting);
    EXPECT_THROW(from_json(nlohmann::json::parse(R"({"RoomType": 5})"), room), std::invalid_argument);
}

} // namespace
