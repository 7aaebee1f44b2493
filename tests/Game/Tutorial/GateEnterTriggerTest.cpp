/*
 * Checks that the trigger on the gate announces each walking enemy once and ignores a collider
 * that belongs to no enemy, by counting its events while the match runs.
 */
#include "Game/Grid/EnemyTestBed.h"

#include "Game/Tutorial/GateEnterTrigger.h"

namespace {

class GateEnterTriggerTest : public EnemyTestBed {
protected:
    void SetUp() override {
        // The base set-up must come first, since the gate used next belongs to it.
        EnemyTestBed::SetUp();
        trigger = &gate->GetGameObject().AddComponent<GateEnterTrigger>();
        reached = trigger->OnEnemyReachedGate.Subscribe([this] { ++arrivals; });
    }
    engine::Vector2 GateCell() const { return gate->GetGameObject().GetTransform().Position(); }

    GateEnterTrigger* trigger = nullptr;
    engine::Subscription reached;
    int arrivals = 0;
};

TEST_F(GateEnterTriggerTest, EveryEnemyEnteringTheGateIsAnnouncedOnce) {
    for (int i = 0; i < 2; ++i) {
        Enemy& enemy = MakeEnemy();
        enemy.Setup({GateCell() + engine::Vector2{0, 2}, GateCell()});
    }
    RunFor(3);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(GateEnterTriggerTest, OtherCollidersAreNotEnemies) {
    auto& stray = scene->CreateRoot("stray");
    stray.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
    stray.GetTransform().SetPosition(GateCell() + engine::Vector2{0, 2});
    // Lets the stray be stepped outside the gate first, so the move below is a real entry.
    RunFor(0.1);
    stray.GetTransform().SetPosition(GateCell());
    RunFor(0.1);
    EXPECT_EQ(arrivals, 0);
}

} // namespace
