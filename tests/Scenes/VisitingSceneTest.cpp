/*
 * Checks the visit's countdown and its end on a booted Visiting room, after two tests of the pure
 * rounding and colour functions that need no room. SetUp boots the visit, finds the countdown's
 * label and counts each start of a wave; the tests then run frames until the label shows a given
 * second and compare the playing state, the colour or the count. The ending tests finish the match
 * as won or lost and compare the end page, the saved files and the analytics with the expected
 * prize.
 */
#include "Scenes/VisitingRoomTestBed.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/VisitingWaveController.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"
#include "Game/VisitingSystem/VisitInteractionController.h"
#include "UI/Game/UIDisplayVisitingTime.h"
#include "UI/MainMenu/EndScreenReward.h"
#include "UI/MainMenu/VisitingEndScreenController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Rounding {
    float Seconds;
    int Whole;
};

TEST(VisitCountdownRounding, TheSecondsShownAreTheNearestWholeOnesWithHalvesToEven) {
    // Halves go to the even neighbour: 59.5 gives 60 but 58.5 gives 58, and 1.5 gives 2 but 0.5
    // gives 0. A countdown that overshoots slightly, to -0.01, still shows 0.
    for (const Rounding& row :
         {Rounding{60, 60}, Rounding{59.6f, 60}, Rounding{59.5f, 60}, Rounding{59.4f, 59}, Rounding{58.5f, 58},
          Rounding{1.5f, 2}, Rounding{0.5f, 0}, Rounding{0.2f, 0}, Rounding{-0.01f, 0}})
        EXPECT_EQ(VisitInteractionController::WholeSeconds(row.Seconds), row.Whole) << row.Seconds;
}

struct Shade {
    int Seconds;
    int Max;
    float Others;
};

TEST(VisitCountdownColour, TheLabelGoesFromWhiteAtTheFullCountdownToRedAtZero) {
    // Green and blue are the share of time left: 15 of 60 gives 0.25. The share is held at 1 when
    // more is left than the maximum, as with 90 of 60, and a maximum of 0 gives red instead of a
    // division by zero.
    for (const Shade& row : {Shade{60, 60, 1}, Shade{30, 60, 0.5f}, Shade{15, 60, 0.25f}, Shade{0, 60, 0},
                             Shade{90, 60, 1}, Shade{0, 0, 0}}) {
        const engine::Color colour = UIDisplayVisitingTime::ColorFor(row.Seconds, row.Max);
        EXPECT_FLOAT_EQ(colour.r, 1) << row.Seconds << "/" << row.Max;
        EXPECT_FLOAT_EQ(colour.g, row.Others) << row.Seconds << "/" << row.Max;
        EXPECT_FLOAT_EQ(colour.b, row.Others) << row.Seconds << "/" << row.Max;
        EXPECT_FLOAT_EQ(colour.a, 1) << row.Seconds << "/" << row.Max;
    }
}

class VisitingSceneTest : public VisitingRoomTestBed {
protected:
    void SetUp() override {
        BootVisit();
        label = Named("TimeText")->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr);
        visit = Find<VisitInteractionController>();
        ASSERT_NE(visit, nullptr);
        // Subscribed after the boot, so the count starts at zero with the match in preparation.
        // Entering Playing counts whatever the state before it was.
        playing->StateEnterObs().Subscribe(*visit, [this](const PlayingStateMachine::StateEnter& record) {
            if (record.To() == PlayingState::Playing) ++wavesStarted;
        });
    }
    int Shown() const { return std::stoi(label->GetText()); }
    /// Runs undrawn frames until the label shows `seconds`; false when it never does.
    bool RunUntilShown(int seconds) {
        // At sixty frames a second this allows seventy seconds, ten more than the whole countdown.
        // The label is read after each frame, so no second is passed over unseen.
        for (int frame = 0; frame < 60 * 70 && Shown() != seconds; ++frame) QuickFrames(1);
        return Shown() == seconds;
    }

    engine::Text* label = nullptr;
    VisitInteractionController* visit = nullptr;
    int wavesStarted = 0;
};

TEST_F(VisitingSceneTest, TheCountdownRunsFromSixtyWhiteToZeroRedAndThenStartsTheWave) {
    EXPECT_GE(Shown(), 58) << "the countdown has only just begun";
    EXPECT_FLOAT_EQ(label->GetColor().g, UIDisplayVisitingTime::ColorFor(Shown(), 60).g);
    ASSERT_TRUE(RunUntilShown(30));
    EXPECT_FLOAT_EQ(label->GetColor().g, 0.5f);
    EXPECT_FLOAT_EQ(label->GetColor().b, 0.5f);
    ASSERT_TRUE(RunUntilShown(1));
    // The label turns to 1 when about a second and a half is left, since it shows rounded seconds;
    // the wave may not have begun by then.
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing) << "the player still has a second to build";
    for (int frame = 0; frame < 120 && wavesStarted == 0; ++frame) QuickFrames(1);
    EXPECT_EQ(wavesStarted, 1);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_FLOAT_EQ(label->GetColor().g, 0);
    // The label's parent is what moves, so its position tells whether the countdown is out or
    // tucked away.
    engine::GameObject& holder = *label->GetGameObject().Parent();
    EXPECT_LT(holder.GetTransform().LocalPosition().y, 0) << "it hangs below the top bar until it ends";
    QuickFrames(70);
    EXPECT_FLOAT_EQ(holder.GetTransform().LocalPosition().y, 0) << "tucked away behind the top bar";
}

TEST_F(VisitingSceneTest, PlayPressedEarlyStartsTheWaveAtOnceAndTheCountdownsEndAddsNothing) {
    // Late enough that the first nightmares are still on their way when the countdown ends.
    ASSERT_TRUE(RunUntilShown(5));
    TapOn("PlayButton");
    EXPECT_EQ(wavesStarted, 1);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    // The countdown goes on after an early start, so its end can still be reached while the wave
    // is being fought.
    ASSERT_TRUE(RunUntilShown(0)) << "shows " << label->GetText() << " in game state "
                                  << ToString(game->CurrentState());
    // A few more frames give the end of the countdown a chance to start a second wave, which the
    // count would show.
    QuickFrames(5);
    EXPECT_EQ(wavesStarted, 1);
}

TEST_F(VisitingSceneTest, APageOpenedOverTheMatchHoldsTheCountdownUntilItCloses) {
    ASSERT_TRUE(RunUntilShown(50));
    TapOn("PauseButton");
    ASSERT_EQ(playing->CurrentState(), PlayingState::Paused);
    const std::string held = label->GetText();
    // Five seconds' worth of frames: a countdown that still ran would have dropped by about five.
    QuickFrames(60 * 5);
    EXPECT_EQ(label->GetText(), held);
    TapOn("ResumeButton");
    QuickFrames(60 * 3);
    EXPECT_LT(Shown(), std::stoi(held));
    // Closing the page returns the match to the preparation it was paused in, and the resume does
    // not start the wave.
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
}

TEST_F(VisitingSceneTest, TheEndAndPausePagesOfferOnlyTheWayOut) {
    EXPECT_EQ(CountNamed("RestartButton"), 0) << "a second go would be a free visit";
    EXPECT_EQ(CountNamed("ExitButton"), 2) << "one on the pause page, one on the end page";
    game->TryAct(GameAction::GameLost);
    Frames(30);
    EXPECT_NE(Named("LoseScreen"), nullptr);
    EXPECT_NE(Named("ExitButton"), nullptr);
}

/// A visit ended as won (its first portal reports clear) or lost, and what its end page did: the
/// win or lose screen, one row of the prize, one visit fewer and the prize in the wallet, both
/// saved, and the finish reports.
class VisitEndingTest : public VisitingSceneTest {
public:
    void End(bool won) {
        if (won) {
            auto* waves = Find<VisitingWaveController>();
            auto* portal = Find<EnemyPortal>();
            ASSERT_TRUE(waves && portal);
            // Calls the wave controller's handler directly, as if the portal had reported itself
            // clear, so no wave has to be fought.
            waves->HandlePortalEnemiesCleared(*portal);
        } else {
            game->TryAct(GameAction::GameLost);
        }
        // The end page needs time to appear and fill before Check looks for its screen and its
        // reward row.
        Frames(90);
    }
    void Check(bool won, int prize, int visitedLines) {
        ASSERT_EQ(game->CurrentState(), won ? GameState::EndedInWin : GameState::EndedInLose);
        auto* endPage = Find<VisitingEndScreenController>();
        ASSERT_NE(endPage, nullptr);
        const auto rows = endPage->GetGameObject().GetComponentsInChildren<EndScreenReward>();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
                  "+" + std::to_string(prize));
        EXPECT_NE(Named(won ? "WinScreen" : "LoseScreen"), nullptr);
        EXPECT_EQ(Named(won ? "LoseScreen" : "WinScreen"), nullptr);
        // Both files are compared as whole text, so the order of keys matters too. The visits go
        // from 2 to 1, and the essence from 40 to 540 after a win or 140 after a loss.
        EXPECT_EQ(ReadData("V1/VisitingSaveData.json"), R"({"VisitsLeft":1,"SavedDateTime":""})");
        EXPECT_EQ(ReadData("V1/InventorySystem.json"),
                  R"({"TemporaryEssence":0,"DreamEssenceCount":)" + std::to_string(StartingEssence + prize) + "}");
        // Only a won visit writes this completed report, so the caller passes 1 for a win and 0
        // for a loss.
        EXPECT_EQ(AnalyticsLinesWith(R"("completed":true,"score":0,"labels":["Visited","Night: )"), visitedLines);
        EXPECT_EQ(AnalyticsLinesWith(R"("labels":["Visiting","Night: 0"])"), 1) << "the start, with the saved night";
    }
};

TEST_F(VisitEndingTest, AWonVisitPaysFiveHundredReportsVisitedAndUsesAVisit) {
    End(true);
    Check(true, 500, 1);
}

TEST_F(VisitEndingTest, ALostVisitPaysAHundredWithNoFinishReportAndUsesAVisit) {
    End(false);
    Check(false, 100, 0);
}

} // namespace
