#include "BuildRingButton.h"
#include "GameFixture.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/WaveController.h"
#include "Game/PlayingStateMachine.h"
#include "RegisterGame.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

/// A tower the scripted player buys while the board waits for wave `BeforeWave` (0 the first), on a
/// foundation it buys first when the cell has none.
struct Purchase {
    int Column;
    int Row;
    const char* TowerAction;
    int BeforeWave = 0;
};

/// A night, the towers a scripted player builds on it and how the night ends for them.
struct ScriptedNight {
    int Capitol;
    int Night;
    std::vector<Purchase> Towers;
    GameState Outcome;
};

/// Every night the game ships, played in the real Game room from its saved indices, with the
/// waves started as the play button starts them and nothing drawn, so a whole night runs in moments.
class NightContentTest : public GameFixture {
protected:
    void PlayOn(int capitol, int night) {
        // Every tower kind unlocked, as a player this far along has them.
        WriteData("V1/Upgrades.json", R"({"PurchasedCategoryElements":["Ballista","Teddy","Plasma"]})");
        BootOnSavedNight(capitol, night);
        board = Find<GridController>();
        ASSERT_NE(board, nullptr);
        game = Find<GameStateMachine>();
        playing = Find<PlayingStateMachine>();
        ASSERT_EQ(game->CurrentState(), GameState::Playing);
    }

    /// A new engine over the same data folder, for the next night.
    void Reboot() {
        application.reset();
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>();
        MakeApplication();
    }

    /// Starts every wave when the board is ready for it until the match ends, first handing the
    /// wave's number to `prepare`; true when the match ended.
    bool PlayOut(const std::function<void(int)>& prepare = {}) {
        int wave = 0;
        for (int frame = 0; frame < 60 * 60 * 15 && game->CurrentState() == GameState::Playing; ++frame) {
            if (playing->CurrentState() == PlayingState::Preparing) {
                if (prepare) prepare(wave);
                if (HasFatalFailure() || !playing->TryAct(PlayingAction::Playing)) return false;
                ++wave;
            }
            // Nothing reads the drawn frame here, and skipping the drawing keeps a whole night quick.
            engine->RemoveSystem(application->Rendering());
            Frames(1);
            engine->AddSystem(application->Rendering());
        }
        return game->CurrentState() != GameState::Playing;
    }

    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == "Game" ? scene->FindObjectOfType<T>() : nullptr;
    }

    /// Opens the ring on `target` with a tap and taps the button of `action`, as a player does.
    void Buy(Interactable& target, const InteractableActionBase* action) {
        const engine::Vector2 point =
            engine::Camera::Main(*engine)->WorldToScreenPoint(target.GetGameObject().GetTransform().Position());
        Tap(point);
        Frames(20); // the ring's opening
        const auto button = BuildRingButton(*engine->Scenes().ActiveScene(), target, action);
        ASSERT_TRUE(button.has_value());
        Tap(*button);
        Frames(2);
    }

    void BuildTower(const Purchase& purchase) {
        Cell* cell = board->GetCell(purchase.Column, purchase.Row);
        ASSERT_NE(cell, nullptr);
        auto* foundation = cell->GetGameObject().GetComponentInChildren<Foundation>();
        if (!foundation) {
            ASSERT_TRUE(cell->CanInteractWith()) << "the cell cannot take a foundation";
            Buy(*cell, engine->Assets().Get<BuildFoundationInteractableAction>("BuildFoundation"));
            foundation = cell->GetGameObject().GetComponentInChildren<Foundation>();
            ASSERT_NE(foundation, nullptr) << "no foundation was built";
        }
        Buy(*foundation, engine->Assets().Get<BuildTowerInteractableAction>(purchase.TowerAction));
        ASSERT_NE(foundation->GetGameObject().GetComponentInChildren<BaseTower>(), nullptr)
            << purchase.TowerAction << " was not built at " << purchase.Column << "," << purchase.Row;
    }

    GridController* board = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
};

TEST_F(NightContentTest, EveryNightOfEveryChapterIsLostWithNothingBuilt) {
    std::vector<std::pair<int, int>> nights;
    {
        // Read the chapters on a bare engine, before any boot, so the list is the shipped one.
        engine::Engine reader;
        reader.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(reader);
        const auto* collection = reader.Assets().Get<NightCollection>("Default");
        ASSERT_NE(collection, nullptr);
        for (int c = 0; c < collection->CapitolCount(); ++c)
            for (std::size_t n = 0; n < collection->GetCapitol(c)->Nights.size(); ++n)
                nights.emplace_back(c, static_cast<int>(n));
    }
    ASSERT_FALSE(nights.empty());
    for (auto [capitol, night] : nights) {
        SCOPED_TRACE("chapter " + std::to_string(capitol) + " night " + std::to_string(night));
        PlayOn(capitol, night);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(PlayOut()) << "the match did not end";
        EXPECT_EQ(game->CurrentState(), GameState::EndedInLose);
        Reboot();
    }
}

class ScriptedNightTest : public NightContentTest, public testing::WithParamInterface<ScriptedNight> {};

TEST_P(ScriptedNightTest, TheTowersBuiltThroughTheRingDecideTheNight) {
    const ScriptedNight& script = GetParam();
    PlayOn(script.Capitol, script.Night);
    if (HasFatalFailure()) return;
    const int waveCount = Find<WaveController>()->CurrentWaveCount();
    int wavesStarted = 0;
    auto counting = playing->StateEnterObs().Subscribe([&](const PlayingStateMachine::StateEnter& record) {
        wavesStarted += record.To() == PlayingState::Playing ? 1 : 0;
    });
    EXPECT_TRUE(PlayOut([&](int wave) {
        for (const Purchase& purchase : script.Towers)
            if (purchase.BeforeWave == wave && !HasFatalFailure()) BuildTower(purchase);
    })) << "the match did not end";
    EXPECT_EQ(game->CurrentState(), script.Outcome) << "ended in wave " << wavesStarted << " of " << waveCount;
    if (script.Outcome == GameState::EndedInWin) {
        EXPECT_EQ(wavesStarted, waveCount);
    }
}

constexpr const char* Ballista = "BuildBallista";
constexpr const char* Plasma = "BuildPlasma";

INSTANTIATE_TEST_SUITE_P(
    Nights, ScriptedNightTest,
    testing::Values(
        ScriptedNight{0, 0, {{2, 7, Ballista}, {4, 7, Ballista}}, GameState::EndedInWin},
        // The flyers' first night: its prebuilt dart sprayer takes the air, the ballistas the ground.
        ScriptedNight{0, 3, {{2, 8, Ballista}, {4, 8, Ballista}, {3, 9, Ballista}}, GameState::EndedInWin},
        // In the attic the air decides: the same spots and spending win with dart sprayers among the
        // ballistas, and are overrun by the flyers with ballistas alone.
        ScriptedNight{1,
                      0,
                      {{2, 3, Ballista}, {4, 3, Ballista}, {3, 6, Plasma}, {1, 8, Ballista, 1}, {5, 8, Plasma, 2}},
                      GameState::EndedInWin},
        ScriptedNight{1,
                      0,
                      {{2, 3, Ballista}, {4, 3, Ballista}, {3, 6, Ballista}, {1, 8, Ballista, 1}, {5, 8, Ballista, 2}},
                      GameState::EndedInLose}),
    [](const testing::TestParamInfo<ScriptedNight>& info) {
        const ScriptedNight& script = info.param;
        return "Chapter" + std::to_string(script.Capitol) + "Night" + std::to_string(script.Night) +
               (script.Outcome == GameState::EndedInWin ? "Won" : "Lost") + std::to_string(info.index);
    });

} // namespace
