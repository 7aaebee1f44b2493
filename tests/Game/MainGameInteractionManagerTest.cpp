/*
 * Checks that a state holder in a loaded scene stores each requested state and then announces it
 * to subscribers, without filtering repeats. The fixture loads a scene holding just that
 * component, and the tests drive it with ChangeState and listen on OnStateChanged.
 */
#include "Game/MainGameInteractionManager.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Mode = MainGameInteractionManager::MainInteractionStates;

class MainGameInteractionManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Match", [](engine::Scene& scene) {
            scene.CreateRoot("interaction").AddComponent<MainGameInteractionManager>();
        });
        // The scene owns the component; this pointer is borrowed and stays usable only while the
        // engine member keeps the scene.
        manager = engine.Scenes().LoadScene("Match")->RootObjects().front()->GetComponent<MainGameInteractionManager>();
    }

    engine::Engine engine;
    MainGameInteractionManager* manager = nullptr;
};

TEST_F(MainGameInteractionManagerTest, TheBoardStartsInDefault) { EXPECT_EQ(manager->CurrentState(), Mode::DEFAULT); }

TEST_F(MainGameInteractionManagerTest, EveryRequestIsStoredAndAnnouncedEvenWhenUnchanged) {
    std::vector<Mode> announced;
    std::vector<Mode> storedWhenAnnounced;
    auto subscription = manager->OnStateChanged.Subscribe([&](Mode mode) {
        announced.push_back(mode);
        // Reading the state inside the callback proves the order: it is stored first and announced
        // second.
        storedWhenAnnounced.push_back(manager->CurrentState());
    });
    // DEFAULT is requested while already current, and WAIT_A_TURN twice running, so dropping
    // unchanged requests would shorten the list.
    const std::vector<Mode> requests = {Mode::DEFAULT,       Mode::WAIT_A_TURN,    Mode::WAIT_A_TURN,
                                        Mode::HERO_SELECTED, Mode::TOWER_SELECTED, Mode::DEFAULT};
    for (Mode mode : requests) manager->ChangeState(mode);

    EXPECT_EQ(announced, requests);
    EXPECT_EQ(storedWhenAnnounced, requests);
    EXPECT_EQ(manager->CurrentState(), Mode::DEFAULT);
}

TEST_F(MainGameInteractionManagerTest, AnUnsubscribedListenerHearsNoMore) {
    int heard = 0;
    auto subscription = manager->OnStateChanged.Subscribe([&](Mode) { ++heard; });
    manager->ChangeState(Mode::HERO_SELECTED);
    subscription.Dispose();
    manager->ChangeState(Mode::DEFAULT);
    EXPECT_EQ(heard, 1);
    // The state still changes after Dispose; only the listener is cut off.
    EXPECT_EQ(manager->CurrentState(), Mode::DEFAULT);
}

} // namespace
