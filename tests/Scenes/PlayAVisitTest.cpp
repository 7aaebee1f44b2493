#include "Scenes/VisitingRoomTestBed.h"

#include "Game/GameStateMachine.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

/// A whole visit on a saved profile, left to the host's board: the countdown starts the wave by
/// itself, the visit ends however the host's towers fare, and the way out leads to the main menu.
/// The seed picks the board and the night; with today's content 7 gives a lost visit and 4 a won
/// one, and either way the saved files must show that outcome's prize.
class PlayAVisitTest : public VisitingRoomTestBed, public testing::WithParamInterface<std::uint32_t> {
protected:
    nlohmann::json Saved(const std::string& file) const { return nlohmann::json::parse(ReadData("V1/" + file)); }
};

TEST_P(PlayAVisitTest, AVisitLeftToItselfEndsPaysItsOutcomeAndUsesAVisitInTheSavedFiles) {
    BootVisit(GetParam());
    for (int frame = 0; frame < 60 * 60 * 5 && game->CurrentState() == GameState::Playing; ++frame) QuickFrames(1);
    ASSERT_NE(game->CurrentState(), GameState::Playing) << "the visit never ended";
    const bool won = game->CurrentState() == GameState::EndedInWin;
    Frames(120);

    EXPECT_EQ(Saved("VisitingSaveData.json")["VisitsLeft"], StartingVisits - 1);
    EXPECT_EQ(Saved("InventorySystem.json")["DreamEssenceCount"], StartingEssence + (won ? 500 : 100));
    EXPECT_EQ(AnalyticsLinesWith(R"("completed":true,"score":0,"labels":["Visited","Night: )"), won ? 1 : 0);
    EXPECT_NE(Named(won ? "WinScreen" : "LoseScreen"), nullptr);

    TapOn("ExitButton");
    for (int i = 0; i < 900 && engine->Scenes().ActiveScene()->Name() != "MainMenu"; ++i) Frames(1);
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "MainMenu");
    EXPECT_EQ(AnalyticsLinesWith(R"("completed":false,"score":0,"labels":["Chapter: 0","Night: 0","Exit"])"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayAVisitTest, testing::Values(7u, 4u));

} // namespace
