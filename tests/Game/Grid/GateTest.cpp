/*
 * Checks the gate's health, its part in losing the match, its switching between two animation
 * clips and the place of its trigger. The set-up loads the board with the shipped layout and adds
 * the gate beside it. Health is filled in during the first frame, so each test runs one before it
 * deals damage.
 */
#include "Game/Grid/BoardTestBed.h"

#include "Data/GridSettings.h"
#include "Game/GameLayers.h"
#include "Game/Grid/Gate.h"
#include "Scenes/BoardTemplates.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsScene.h"

#include <gmock/gmock.h>

namespace {

/// The scene's gate as the match builds it, beside the board.
class GateTest : public BoardTestBed {
protected:
    void SetUp() override {
        // The gate is placed for the shipped board, so the board under test is that one.
        const GridSettings& shipped = *engine.Assets().Get<GridSettings>("Game");
        // The layout has to be in place before Load, which builds the board from it.
        layout = {shipped.CellSize, shipped.Columns, shipped.Rows, shipped.YOffset};
        Load([this](engine::Scene&) {
            gateObject = &AddGate(*grid->GetGameObject().Parent(), engine.Assets());
            gate = gateObject->GetComponent<Gate>();
            clips = gateObject->GetComponentInChildren<engine::ClipPlayer>();
        });
    }
    /// Whole frames covering `seconds` of game time.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }

    engine::GameObject* gateObject = nullptr;
    Gate* gate = nullptr;
    engine::ClipPlayer* clips = nullptr;
};

TEST_F(GateTest, StartsAtFullHealthDreamingAndLosesTheMatchAtZeroButTakesEveryHit) {
    EXPECT_EQ(gate->Health().Value(), 0) << "0 until the first frame";
    Frame();
    EXPECT_EQ(gate->Health().Value(), gate->MaxHealth());
    // With a maximum of 1 the first hit below would deal 0 damage and leave nothing to tell apart
    // from the second.
    EXPECT_GT(gate->MaxHealth(), 1);
    EXPECT_EQ(clips->CurrentClip(), "Dream");

    std::vector<std::string> raised;
    auto first = gate->OnDamageTakem.Subscribe([&] { raised.push_back("OnDamageTakem"); });
    auto second = gate->DamageTaken.Subscribe([&] { raised.push_back("DamageTaken"); });
    game->TryAct(GameAction::StartGame);
    gate->TakeDamage(gate->MaxHealth() - 1);
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    gate->TakeDamage(1);
    EXPECT_EQ(game->CurrentState(), GameState::EndedInLose);
    gate->TakeDamage(3);
    EXPECT_EQ(gate->Health().Value(), -3) << "hits after the end still land";
    EXPECT_EQ(game->CurrentState(), GameState::EndedInLose);
    // Three hits raise two events each, including the one after the match is lost.
    EXPECT_EQ(raised.size(), 6u);
    EXPECT_THAT(std::vector(raised.begin(), raised.begin() + 2), testing::ElementsAre("OnDamageTakem", "DamageTaken"));
}

// The second and third hits arrive while the nightmare plays and must not queue further ones.
// After it the dream stands at time scale 0, and within 3 seconds it runs at 1 again.
TEST_F(GateTest, HitsDuringOneNightmareSettleIntoOneFrozenDreamThatResumesAndStaysResumed) {
    Frame();
    gate->TakeDamage(1);
    gate->TakeDamage(1);
    gate->TakeDamage(1);
    EXPECT_EQ(clips->CurrentClip(), "Nightmare");
    Wait(*clips->ClipDuration("Nightmare"));
    EXPECT_EQ(clips->CurrentClip(), "Dream");
    EXPECT_EQ(clips->TimeScale(), 0) << "the dream pose freezes";

    Wait(3);
    EXPECT_EQ(clips->TimeScale(), 1);
    // A handler left over from the three hits would freeze the dream again at its next loop.
    Wait(*clips->ClipDuration("Dream") * 2);
    EXPECT_EQ(clips->TimeScale(), 1);
}

TEST_F(GateTest, AHitWhileTheDreamIsFrozenPlaysTheNightmareAgain) {
    Frame();
    gate->TakeDamage(1);
    Wait(*clips->ClipDuration("Nightmare"));
    ASSERT_EQ(clips->TimeScale(), 0);
    gate->TakeDamage(1);
    EXPECT_EQ(clips->CurrentClip(), "Nightmare");
    // The hit has to undo the freeze as well as change the clip, or the nightmare would stand
    // still at time scale 0.
    EXPECT_EQ(clips->TimeScale(), 1);
}

TEST_F(GateTest, ItsTriggerCoversTheEndOfEveryEnemyPath) {
    Frame();
    const engine::Vector2 gateCell = grid->GetCellPosition(grid->Gate());
    auto* trigger = gateObject->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    // The point lies a quarter unit below the cell's centre, and the mask limits the pick to the
    // gate's layer, so exactly one collider may answer.
    const auto hits =
        scene->Physics().PickPoint(gateCell - engine::Vector2{0, 0.25f}, engine::LayerBit(GameLayers::Gate));
    EXPECT_THAT(hits, testing::ElementsAre(trigger));
}

} // namespace
