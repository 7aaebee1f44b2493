/*
 * Drives RoomManager through loads, reloads, steps back and failures, and checks the order of its
 * events, which scenes are left and whether the loading screen shows. Each request is handed to
 * Start, where 0 means that nothing was begun; otherwise the frames that follow carry the task to
 * its end. A load brings the new scene in before the old one goes, while a reload passes through
 * the Empty room. When a load fails, the old room ends up current and running.
 */
#include "RoomTestBed.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using engine::LogLevel;
using testing::ElementsAre;

namespace {

class RoomManagerTest : public RoomTestBed {};

TEST_F(RoomManagerTest, TheFirstRequestMakesOneHiddenLoadingScreenAndFindsTheActiveRoom) {
    RoomManager& manager = Manager();
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("A"));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(ScreenShows());
    Manager();
    // The screen is hidden, so the search has to include inactive objects. One result after two
    // requests shows that the second request reused the first one's screen.
    EXPECT_EQ(engine.Scenes().Persistent().FindObjectsOfType<LoadingScreenController>(true).size(), 1u);
}

TEST_F(RoomManagerTest, LoadingAnotherRoomLoadsItThenUnloadsTheOldOneUnderTheLoadingScreen) {
    RoomManager& manager = Manager();
    auto task = Start(manager.LoadRoom(RoomNamed("B"), true));
    Frames(1);
    EXPECT_TRUE(ScreenShows());
    RunUntilDone(task);
    // The new scene is in before the old one goes, so there is no moment without a room.
    // RoomLoaded is raised only after the old scene is unloaded.
    EXPECT_THAT(Sequence(), ElementsAre("BeforeLoadingScreen", "BeforeRoomLoad B", "Room : B Loaded!",
                                        "Room : A Unloaded!", "RoomLoaded B", "AfterLoadingScreen"));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("B"));
    EXPECT_EQ(ScenesNamed("A"), 0);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "B");
    EXPECT_FALSE(ScreenShows());
    EXPECT_EQ(Manager().CurrentRoom(), RoomNamed("B"));
    // Nothing is left to go back to.
    EXPECT_EQ(Start(manager.GoBack()), 0u);
}

TEST_F(RoomManagerTest, ReloadingTheCurrentRoomGoesThroughTheEmptyRoomAndRaisesEachEventOnce) {
    RoomManager& manager = Manager();
    RunUntilDone(Start(manager.ReloadRoom(RoomNamed("A"), true)));
    // Empty keeps the place while A goes and comes back, so two copies of A do not stand side by
    // side. Two scenes are loaded on the way, yet the room events come once and name A, not Empty.
    EXPECT_THAT(Sequence(),
                ElementsAre("BeforeLoadingScreen", "BeforeRoomLoad A", "Room : Empty Loaded!", "Room : A Unloaded!",
                            "Room : A Loaded!", "Room : Empty Unloaded!", "RoomLoaded A", "AfterLoadingScreen"));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("A"));
    EXPECT_EQ(ScenesNamed("A"), 1);
    EXPECT_EQ(ScenesNamed("Empty"), 0);
    // A reload leaves the empty room as the last one: going back loads it.
    RunUntilDone(Start(manager.GoBack()));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("Empty"));
}

TEST_F(RoomManagerTest, LoadingTheCurrentRoomDoesNothing) {
    RoomManager& manager = Manager();
    // A load that runs to its end sets the time scale to 1, so a zero that survives shows that the
    // refused request left time alone.
    engine.SetTimeScale(0);
    EXPECT_EQ(Start(manager.LoadRoom(RoomNamed("A"), true)), 0u);
    Frames(3);
    EXPECT_TRUE(Sequence().empty());
    EXPECT_EQ(engine.TimeScale(), 0);
    EXPECT_FALSE(ScreenShows());
    EXPECT_EQ(ScenesNamed("A"), 1);
}

TEST_F(RoomManagerTest, WithoutTheLoadingScreenNoFadeOrPauseHappensButTheBarIsStillFed) {
    RoomManager& manager = Manager();
    int frames = RunUntilDone(Start(manager.LoadRoom(RoomNamed("B"), false)));
    EXPECT_LE(frames, 6); // a fade alone lasts 30 frames
    EXPECT_THAT(Sequence(), ElementsAre("BeforeLoadingScreen", "BeforeRoomLoad B", "Room : B Loaded!",
                                        "Room : A Unloaded!", "RoomLoaded B", "AfterLoadingScreen"));
    EXPECT_FALSE(ScreenShows());
    // The screen stays hidden here, so its label is looked up among inactive objects too.
    auto* label = Screen()->GetGameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "LOADING 100 %");
}

TEST_F(RoomManagerTest, TheRoomBeingLeftStandsStillFromTheStartOfTheLoadAndTimeRunsAgain) {
    RoomManager& manager = Manager();
    Frames(10);
    // Half speed is set beforehand to tell two outcomes apart: after the load the scale is 1, not
    // the earlier 0.5.
    engine.SetTimeScale(0.5);
    GameTimeCounter* counter = CounterIn("A");
    ASSERT_NE(counter, nullptr);
    const double before = counter->Total();
    EXPECT_GT(before, 0);
    RunUntilDone(Start(manager.LoadRoom(RoomNamed("B"), true)));
    // The counter went away with its room, so its total was noted when it was destroyed. It equals
    // the total before the request, so neither the fade nor the loading frames added time to the
    // old room.
    EXPECT_DOUBLE_EQ(CounterAtDestroy["A"], before);
    EXPECT_EQ(engine.TimeScale(), 1);
    Frames(10);
    EXPECT_GT(CounterIn("B")->Total(), 0);
}

TEST_F(RoomManagerTest, ALoadAskedForDuringAnotherIsRefusedAndNoSceneLoadsTwice) {
    RoomManager& manager = Manager();
    // The task is kept and its frames are stepped by hand, so that the other requests fall in the
    // middle of it.
    auto first = Start(manager.LoadRoom(RoomNamed("B"), true));
    Frames(2);
    // The overlay takes every touch while it shows.
    engine::EventSystem events(engine);
    auto hits = events.RaycastAll({360, 640});
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().Object->IsChildOf(Screen()->GetGameObject()));

    // Refused for the room already on its way as well as for a different one; the running load
    // carries on undisturbed.
    EXPECT_EQ(Start(manager.LoadRoom(RoomNamed("B"), true)), 0u);
    EXPECT_EQ(Start(manager.LoadRoom(RoomNamed("C"), true)), 0u);
    while (!Log.Contains("Room : B Loaded!")) Frames(1);
    // The old room's scene is still the active one here; asking for the manager keeps the new room.
    EXPECT_EQ(Manager().CurrentRoom(), RoomNamed("B"));
    // A reload is refused too, even this late, when the scene of B is already loaded.
    EXPECT_EQ(Start(manager.ReloadRoom(RoomNamed("A"), true)), 0u);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Room : C was not loaded, another room is still loading"));
    RunUntilDone(first);
    // A single line in the log shows that the second request for B began no second load.
    EXPECT_EQ(Log.Count(LogLevel::Info, "Room : B Loaded!"), 1u);
    EXPECT_FALSE(Log.Contains("Room : C Loaded!"));
    EXPECT_EQ(ScenesNamed("B"), 1);
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("B"));
    // Once it is done, loads go ahead again.
    RunUntilDone(Start(manager.LoadRoom(RoomNamed("C"), true)));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("C"));
}

TEST_F(RoomManagerTest, ARoomWhoseSceneIsUnknownIsRefusedAndTheCurrentRoomStays) {
    RoomManager& manager = Manager();
    // Both requests are turned down before anything starts: no event goes out, no screen shows and
    // A is not suspended.
    EXPECT_EQ(Start(manager.LoadRoom(RoomNamed("Ghost"), true)), 0u);
    EXPECT_EQ(Start(manager.LoadRoom(nullptr, true)), 0u);
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "Room : Ghost could not be loaded, its scene 'Ghost' is unknown"));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "Room : (none) could not be loaded, the room is not set"));
    // Gives a load begun by mistake a few frames to show itself.
    Frames(3);
    EXPECT_TRUE(Sequence().empty());
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("A"));
    EXPECT_FALSE(engine.Scenes().FindScene("A")->IsSuspended());
    EXPECT_FALSE(ScreenShows());
}

TEST_F(RoomManagerTest, ALoadThatFailsOnTheWayHidesTheScreenAndKeepsTheCurrentRoomRunning) {
    RoomManager& manager = Manager();
    RunUntilDone(Start(manager.LoadRoom(RoomNamed("Broken"), true)));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "Room : Broken could not be loaded, staying in A"));
    // Unlike Ghost, Broken gets past the first check and fails while loading, when both Before
    // events are already out. Neither RoomLoaded nor AfterLoadingScreen follows, so a listener
    // cannot count on each Before event being matched.
    EXPECT_THAT(Sequence(), ElementsAre("BeforeLoadingScreen", "BeforeRoomLoad Broken"));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("A"));
    EXPECT_FALSE(ScreenShows());
    EXPECT_FALSE(engine.Scenes().FindScene("A")->IsSuspended());
    // The failed room is not remembered as a place to go back to.
    EXPECT_EQ(Start(manager.GoBack()), 0u);
    // A manager still marked as loading would refuse this request, so its success shows that the
    // failure cleared that state.
    RunUntilDone(Start(manager.LoadRoom(RoomNamed("B"), true)));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("B"));
    EXPECT_EQ(ScenesNamed("A"), 0);
}

TEST_F(RoomManagerTest, AReloadThatFailsAfterTheOldRoomIsGoneBringsTheOldRoomBack) {
    RoomManager& manager = Manager();
    // Here A is unloaded before the failure comes to light, so keeping it is not enough: it has to
    // be loaded again, with Empty filling the gap and leaving last.
    RunUntilDone(Start(manager.ReloadRoom(RoomNamed("Broken"), true)));
    // The failed load is not taken for a loaded room, and the room that was left comes back.
    EXPECT_THAT(Sequence(), ElementsAre("BeforeLoadingScreen", "BeforeRoomLoad Broken", "Room : Empty Loaded!",
                                        "Room : A Unloaded!", "Room : A Loaded!", "Room : Empty Unloaded!"));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "Room : Broken could not be loaded, staying in A"));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("A"));
    // An ASSERT, because the scene of A is looked up and dereferenced below.
    ASSERT_EQ(ScenesNamed("A"), 1);
    EXPECT_EQ(ScenesNamed("Empty"), 0);
    EXPECT_FALSE(engine.Scenes().FindScene("A")->IsSuspended());
    EXPECT_FALSE(ScreenShows());
    RunUntilDone(Start(manager.LoadRoom(RoomNamed("B"), true)));
    EXPECT_EQ(manager.CurrentRoom(), RoomNamed("B"));
    EXPECT_EQ(ScenesNamed("A"), 0);
}

TEST_F(RoomManagerTest, RoomIndicesCountAmongTheGameRooms) {
    RoomManager& manager = Manager();
    EXPECT_EQ(manager.GetRooms(RoomType::Game),
              (std::vector<Room*>{RoomNamed("A"), RoomNamed("B"), RoomNamed("Broken"), RoomNamed("Ghost")}));
    struct Case {
        Room* Asked;
        int Index;
    };
    // B is second in the list above, so its index is 1. C is not among the game rooms and gives
    // -1, while null gives 3, the index of the last room in that list.
    for (const Case& c : {Case{nullptr, 3}, Case{RoomNamed("B"), 1}, Case{RoomNamed("C"), -1}})
        EXPECT_EQ(manager.GetRoomIndex(c.Asked), c.Index) << (c.Asked ? c.Asked->Name() : "none");
}

} // namespace
