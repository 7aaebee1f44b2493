/*
 * Plays whole matches in the Game room without a display and checks their outcome on the board, in
 * the dust, in the saved files and in the analytics lines. A test writes the saved data it needs,
 * boots a night, acts through taps or the playing machine, and runs frames until a state changes
 * or a frame limit is reached. `BootOnNight` fills the pointers the other helpers use, so it comes
 * before them. Purchases go through `Buy`, which opens the ring on a target and taps the matching
 * button.
 */
#include "BuildRingButton.h"
#include "GameFixture.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/DICore.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/EnemyStats.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/GridPathSearch.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/PathDisplay.h"
#include "Game/PlayingStateMachine.h"
#include "UI/Game/BuildMenu.h"
#include "UI/Game/BuildMenuElement.h"

#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Cells on a shortest way from `start` to the board's gate over free cells, counting both ends; 0 when none.
std::size_t BreadthFirstLength(const GridPathSearch::Board& board, GridPathSearch::Coordinates start) {
    // Serves as both the visited set and the distance table. The start counts as 1, so a gate two
    // steps away gives 3.
    std::map<GridPathSearch::Coordinates, std::size_t> cells{{start, 1}};
    std::vector<GridPathSearch::Coordinates> frontier{start};
    // Loops by index because the vector grows inside the loop, which could invalidate iterators.
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        // A copy, since a reference into the vector could dangle after `push_back`.
        GridPathSearch::Coordinates at = frontier[next];
        // Cells leave the queue in order of distance, so the first arrival at the gate is a
        // shortest way.
        if (at == board.Gate()) return cells[at];
        for (auto [dx, dy] : GridPathSearch::Directions) {
            GridPathSearch::Coordinates to{at.first + dx, at.second + dy};
            if (!board.IsPassable(to) || cells.count(to)) continue;
            cells[to] = cells[at] + 1;
            frontier.push_back(to);
        }
    }
    // Unlike any real length, which is at least 1, 0 stands for no way.
    return 0;
}

/// The Game room booted headless on a saved night, past the tutorials, with the match's pieces at hand.
class GameSceneTest : public GameFixture {
protected:
    // The numbers are zero-based, so (0, 1) is the second night of the first chapter. A failed
    // ASSERT leaves just this function, not the calling test.
    void BootOnNight(int capitol, int night) {
        BootOnSavedNight(capitol, night);
        board = Find<GridController>();
        ASSERT_NE(board, nullptr);
        game = Find<GameStateMachine>();
        playing = Find<PlayingStateMachine>();
        waves = Find<WaveController>();
        gate = Find<Gate>();
    }

    // Gives null unless the Game scene is the active one, so nothing is picked up from another
    // room.
    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == "Game" ? scene->FindObjectOfType<T>() : nullptr;
    }

    engine::Vector2 ScreenPointOf(const Cell& cell) const {
        engine::Camera* camera = engine::Camera::Main(*engine);
        return camera->WorldToScreenPoint(board->GetCellPosition({cell.X(), cell.Y()}));
    }
    /// Where a board object stands on the screen.
    engine::Vector2 ScreenPointOf(Interactable& target) const {
        // A cell's point comes from its grid coordinates through the board, that of other targets
        // from their own transform.
        if (auto* cell = dynamic_cast<Cell*>(&target)) return ScreenPointOf(*cell);
        return engine::Camera::Main(*engine)->WorldToScreenPoint(target.GetGameObject().GetTransform().Position());
    }

    std::vector<EnemyPortal*> Portals() const {
        std::vector<EnemyPortal*> portals;
        // Entries of the controller's list can be empty and are skipped.
        for (const auto& portal : waves->Portals())
            if (portal) portals.push_back(portal.Get());
        return portals;
    }

    int AnalyticsLinesWith(const std::string& text) const {
        // Counts the lines that contain the text, so two matches within one line count once.
        std::istringstream lines(ReadData("analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    /// Acts Playing on the playing machine as the play button will, once it is in Preparing.
    void StartWave() {
        ASSERT_EQ(playing->CurrentState(), PlayingState::Preparing);
        ASSERT_TRUE(playing->TryAct(PlayingAction::Playing));
    }

    // The dust is read from the inventory in the root container, the same one purchases are paid
    // from.
    static int DustOf() { return DI::DICore::Root()->Resolve<InventorySystem>().DreamDust().Value(); }

    void Buy(Interactable& target, const InteractableActionBase* action);

    GridController* board = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    WaveController* waves = nullptr;
    Gate* gate = nullptr;
};

TEST_F(GameSceneTest, NothingBuiltOnTheSecondNightLosesTheFirstWaveToEnemiesFromBothPortals) {
    BootOnNight(0, 1);
    ASSERT_EQ(game->CurrentState(), GameState::Playing);
    std::vector<EnemyPortal*> portals = Portals();
    ASSERT_EQ(portals.size(), 2u);

    // A tap on a free cell reaches that cell.
    Cell* tapped = board->GetCell(3, 8);
    ASSERT_NE(tapped, nullptr);
    // Collects each reported pick instead of the last one, so a tap reported twice would fail the
    // size check.
    std::vector<IInteractable*> picked;
    auto seen = Find<InputManager>()->OnPointerDown.Subscribe(
        [&](IInteractable* interactable, engine::Vector2, bool) { picked.push_back(interactable); });
    Tap(ScreenPointOf(*tapped));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], static_cast<IInteractable*>(tapped));

    // Each portal's enemies walk the shortest free way, as a breadth-first search over the board counts it.
    GridPathSearch::Board free(board->Columns(), board->Rows());
    // Copies the board's occupied cells into a search board of its own. The row index includes
    // `Rows()` itself, and coordinates without a cell are skipped.
    for (int c = 0; c < board->Columns(); ++c)
        for (int r = 0; r <= board->Rows(); ++r)
            if (Cell* cell = board->GetCell(c, r)) free.SetOccupied({c, r}, cell->Occupied());
    std::map<EnemyPortal*, int> spawned;
    for (EnemyPortal* portal : portals) {
        ASSERT_TRUE(portal->Path().has_value());
        // Compares lengths and not cells, because several shortest ways can exist.
        EXPECT_EQ(portal->Path()->size(), BreadthFirstLength(free, {portal->Owner()->X(), portal->Owner()->Y()}));
    }

    const int healthBefore = gate->Health().Value();
    StartWave();
    std::set<Enemy*> enemiesSeen;
    // Stops when the match is decided, or after 14400 frames, four minutes of game time.
    for (int frame = 0; frame < 60 * 240 && game->CurrentState() == GameState::Playing; ++frame) {
        Frames(1);
        for (EnemyPortal* portal : portals)
            for (Enemy* enemy : portal->Owner()->GetGameObject().GetComponentsInChildren<Enemy>())
                if (enemiesSeen.insert(enemy).second) spawned[portal] += 1;
    }
    EXPECT_EQ(game->CurrentState(), GameState::EndedInLose);
    EXPECT_GT(spawned[portals[0]], 0);
    EXPECT_GT(spawned[portals[1]], 0);
    EXPECT_LT(gate->Health().Value(), healthBefore);
    EXPECT_LE(gate->Health().Value(), 0);
    // The first wave was lost, so no wave may be reported as finished.
    EXPECT_EQ(AnalyticsLinesWith("\"GameFinished\""), 0);
}

/// Kills every enemy on the board, the way towers will.
void KillEveryEnemy(engine::Scene& scene) {
    // One point more than the health left is sure to exceed it: an enemy with 10 takes 11. Dead
    // ones still on the board are passed over, so they are not hit again.
    for (Enemy* enemy : scene.FindObjectsOfType<Enemy>())
        if (!enemy->IsDead()) enemy->TakeDamage(enemy->CurrentHealth() + 1);
}

TEST_F(GameSceneTest, KillingEveryEnemyWinsTheNightPaysItsEssenceAndSavesTheNextNight) {
    // Written before the boot so that the match starts from 25 essence, which shows that rewards
    // are added to the saved amount.
    WriteData("V1/InventorySystem.json", R"({"TemporaryEssence":0,"DreamEssenceCount":25})");
    BootOnNight(0, 1);
    ASSERT_NE(waves->GetCurrentNight(), nullptr);
    const NightData& night = *waves->GetCurrentNight();
    // The night's own reward plus that of each wave: 10 for the night and waves of 3 and 4 would
    // give 17.
    int expectedEssence = night.NightReward();
    for (const WaveData* wave : night.Waves()) expectedEssence += wave->EssenceReward();

    int wavesStarted = 0;
    // Each return to Preparing starts the next wave, until the match ends or ten minutes of game
    // time have passed.
    for (int frame = 0; frame < 60 * 600 && game->CurrentState() == GameState::Playing; ++frame) {
        if (playing->CurrentState() == PlayingState::Preparing) {
            ASSERT_TRUE(playing->TryAct(PlayingAction::Playing));
            wavesStarted += 1;
        }
        Frames(1);
        // Runs after every frame, so an enemy has hardly any time to walk towards the gate.
        KillEveryEnemy(*engine->Scenes().ActiveScene());
    }
    Frames(2); // the save system writes on the frame after the change

    EXPECT_EQ(game->CurrentState(), GameState::EndedInWin);
    // One start for each wave of the night; fewer would mean the win came early.
    EXPECT_EQ(wavesStarted, static_cast<int>(night.Waves().size()));
    EXPECT_EQ(ReadData("V1/WaveSaver.json"), R"({"SavedCapitolIndex":0,"SavedNightIndex":2})");
    EXPECT_EQ(waves->RewardsThisNight()[0] + waves->RewardsThisNight()[1], expectedEssence);
    EXPECT_NE(ReadData("V1/InventorySystem.json").find("\"DreamEssenceCount\":" + std::to_string(25 + expectedEssence)),
              std::string::npos)
        << ReadData("V1/InventorySystem.json");
    EXPECT_EQ(AnalyticsLinesWith(R"({"event":"GameStarted","properties":{"labels":["Chapter: 0","Night: 1"]}})"), 2);
    // The score in the line is the zero-based index of the finished wave, so a night of two waves
    // logs 0 and 1, once each.
    for (int wave = 0; wave < static_cast<int>(night.Waves().size()); ++wave)
        EXPECT_EQ(AnalyticsLinesWith(R"({"event":"GameFinished","properties":{"completed":true,"score":)" +
                                     std::to_string(wave) + R"(,"labels":["Chapter: 0","Night: 1"]}})"),
                  1)
            << "wave " << wave;
}

TEST_F(GameSceneTest, ASavedChapterThatNamesNoNightLaysOutNothingAndSaysSo) {
    // Opened before the boot, because the error is logged while the room is set up.
    engine::LogCapture log;
    BootOnNight(99, 0);
    Frames(30);
    EXPECT_TRUE(Portals().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "99"));
    // The save must stay as it was, not be reset to a night that exists.
    EXPECT_EQ(ReadData("V1/WaveSaver.json"), R"({"SavedCapitolIndex":99,"SavedNightIndex":0})");
}

TEST_F(GameSceneTest, TheBuildTestRefusesThePortalsAndTheGatesCellsAndOneThatWouldCutTheOnlyWay) {
    BootOnNight(0, 0);
    std::vector<EnemyPortal*> portals = Portals();
    ASSERT_EQ(portals.size(), 1u);
    Cell* portalCell = portals[0]->Owner();
    EXPECT_FALSE(portalCell->CanInteractWith());
    EXPECT_FALSE(board->GetCell(board->Gate())->CanInteractWith());
    EXPECT_TRUE(board->GetCell(0, 5)->CanInteractWith());

    // Wall the portal in on all sides but one: that last neighbour would cut the only way.
    const int x = portalCell->X();
    const int y = portalCell->Y();
    // Occupies the cells directly, without buying anything, as the build test looks at the
    // occupied flags.
    board->GetCell(x - 1, y)->SetOccupied(true);
    board->GetCell(x + 1, y)->SetOccupied(true);
    // With both sides taken, (x, y - 1) is the portal's last way out and must be refused. The
    // diagonal (x - 1, y - 1) is still free to build on, since the route can go around it.
    EXPECT_FALSE(board->GetCell(x, y - 1)->CanInteractWith());
    EXPECT_TRUE(board->GetCell(x - 1, y - 1)->CanInteractWith());
}

TEST_F(GameSceneTest, ATapOnAFreeCellOpensTheFoundationButtonWhichBuildsOneForItsCost) {
    BootOnNight(0, 0);
    auto* menu = Find<UI::BuildMenu>();
    ASSERT_NE(menu, nullptr);
    Cell* cell = board->GetCell(0, 5);
    ASSERT_TRUE(cell->CanInteractWith());
    Tap(ScreenPointOf(*cell));
    Frames(20); // the ring's opening
    ASSERT_TRUE(menu->IsVisible());
    const std::vector<BuildMenuElement*> buttons = menu->Elements();
    ASSERT_EQ(buttons.size(), 1u);
    const auto* build = engine->Assets().Get<BuildFoundationInteractableAction>("BuildFoundation");
    EXPECT_EQ(buttons[0]->GetGameObject().GetComponentInChildren<engine::UIImage>()->Sprite(), "ui_button_round");

    // Read before the tap on the button, so the difference is exactly the price.
    const int dustBefore = DustOf();
    const auto corners = buttons[0]->GetGameObject().GetComponent<engine::RectTransform>()->ScreenCorners();
    ASSERT_TRUE(corners.has_value());
    // The mean of two opposite corners is the middle of the button: (10, 20) and (30, 60) give
    // (20, 40).
    Tap(((*corners)[0] + (*corners)[2]) * 0.5f);
    EXPECT_TRUE(cell->Occupied());
    EXPECT_NE(cell->GetGameObject().GetComponentInChildren<Foundation>(), nullptr);
    EXPECT_EQ(DustOf(), dustBefore - build->Cost);
    EXPECT_FALSE(menu->IsVisible());

    Tap(ScreenPointOf(*cell)); // now on the foundation: its ring offers the sale of its worth
    Frames(20);
    ASSERT_TRUE(menu->IsVisible());
    ASSERT_FALSE(menu->Elements().empty());
    // The sale is the last button of the ring and shows the foundation's full price, so a cost of
    // 50 reads "+50".
    EXPECT_EQ(menu->Elements().back()->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
              "+" + std::to_string(build->Cost));
}

/// Opens the ring on `target` with a tap and taps the button of its action `action`, as a player does.
void GameSceneTest::Buy(Interactable& target, const InteractableActionBase* action) {
    Tap(ScreenPointOf(target));
    Frames(20); // the ring's opening
    // Looked up after the opening has run, as the tap needs the button's place on the screen at
    // that moment.
    const auto button = BuildRingButton(*engine->Scenes().ActiveScene(), target, action);
    ASSERT_TRUE(button.has_value());
    Tap(*button);
}

TEST_F(GameSceneTest, ABallistaBoughtThroughTheRingFightsTheFirstWaveEvolvesAndSellsForItsWorth) {
    // Two tower levels bought in the menus unlock the ballista's first evolutions.
    WriteData(
        "V1/Upgrades.json",
        R"({"PurchasedCategoryElements":["Ballista","Teddy","Plasma"],"PurchasedPermanentUpgrades":[{"TagName":"BallistaLevel","Level":2}]})");
    BootOnNight(0, 0);
    auto& assets = engine->Assets();
    const auto* foundationAction = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
    const auto* ballistaAction = assets.Get<BuildTowerInteractableAction>("BuildBallista");
    const auto* evolveAction = assets.Get<EvolveTower>("BallistaEvolution1");
    const auto* sellAction = assets.Get<DestroyInteractableAction>("Destroy");
    ASSERT_TRUE(foundationAction && ballistaAction && evolveAction && sellAction);

    // Beside the portal's straight way down, so every walker passes in range.
    Cell* cell = board->GetCell(2, 8);
    ASSERT_TRUE(cell->CanInteractWith());
    // Holds the expected balance from here on. Each purchase lowers it inside its own check, so
    // 100 less a cost of 30 is compared as 70 and stays 70 for the next one.
    int dust = DustOf();
    Buy(*cell, foundationAction);
    Foundation* foundation = cell->GetGameObject().GetComponentInChildren<Foundation>();
    ASSERT_NE(foundation, nullptr);
    EXPECT_EQ(DustOf(), dust -= foundationAction->Cost);
    Buy(*foundation, ballistaAction);
    BaseTower* tower = foundation->GetGameObject().GetComponentInChildren<BaseTower>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(DustOf(), dust -= ballistaAction->Cost);
    EXPECT_EQ(tower->Worth, ballistaAction->Cost);

    int shots = 0;
    auto* attacker = tower->GetGameObject().GetComponentInChildren<BaseEnemyAttackBehaviour>();
    ASSERT_NE(attacker, nullptr);
    auto shooting = attacker->OnAttack.Subscribe([&](const std::vector<Enemy*>&) { ++shots; });
    int kills = 0;
    // Counts just the enemies whose health ran out, because the dust and gate sums below need the
    // kills apart from walkers that got through.
    auto dying = waves->OnEnemeyDied.Subscribe([&](Enemy& enemy) { kills += enemy.CurrentHealth() <= 0 ? 1 : 0; });
    const int healthBefore = gate->Health().Value();
    // Fetched before the start, since the checks that use it run after the wave has ended.
    const WaveData* firstWave = waves->GetCurrentWave(*waves->GetCurrentNight());
    ASSERT_NE(firstWave, nullptr);
    StartWave();
    // Two minutes of game time at most. The state afterwards tells a finished wave, which is
    // Preparing, from one still running or a lost match.
    for (int frame = 0; frame < 60 * 120 && playing->CurrentState() == PlayingState::Playing; ++frame) Frames(1);
    ASSERT_EQ(playing->CurrentState(), PlayingState::Preparing) << "the first wave did not end";
    EXPECT_GT(shots, 0);
    EXPECT_GT(kills, 0);
    // Kills pay the walker's drop and the wave adds its own reward: 3 kills at 5 and a reward of
    // 20 raise the balance by 35.
    EXPECT_EQ(DustOf(), dust + kills * engine->Assets().Get<EnemyStats>("Walker")->Values().DreamDustDrop +
                            firstWave->DustReward());
    int walkers = 0;
    for (const WaveData::Portal& portal : firstWave->Portals())
        for (const WaveData::WaveGroup& group : portal.EnemyGroups) walkers += group.EnemyCount;
    // Walkers that were not killed may cost the gate one health each at most: with 5 walkers and 3
    // kills it may lose up to 2.
    EXPECT_GE(gate->Health().Value(), healthBefore - (walkers - kills));
    // Starts the expected balance anew from the real one, now that the wave's income has been
    // checked.
    dust = DustOf();

    Buy(*tower, evolveAction);
    EXPECT_EQ(DustOf(), dust -= evolveAction->Cost);
    // The evolution adds its cost to the worth of the same tower, which is why the sale below pays
    // back both.
    EXPECT_EQ(tower->Worth, ballistaAction->Cost + evolveAction->Cost);
    Frames(2);
    Buy(*tower, sellAction);
    Frames(2);
    // The foundation's price is not part of the refund, as the foundation stays and just the tower
    // is sold.
    EXPECT_EQ(DustOf(), dust + ballistaAction->Cost + evolveAction->Cost);
    EXPECT_EQ(foundation->GetGameObject().GetComponentInChildren<BaseTower>(), nullptr);
}

} // namespace

TEST_F(GameSceneTest, TheRouteOnTheRugIsThePortalsPathAndMovesWhenAFoundationCutsIt) {
    BootOnNight(0, 0);
    auto* display = Find<PathDisplay>();
    ASSERT_NE(display, nullptr);
    const auto* line = display->GetGameObject().GetComponent<engine::LineRenderer>();
    ASSERT_EQ(Portals().size(), 1u);
    EnemyPortal& portal = *Portals().front();
    ASSERT_TRUE(portal.Path().has_value());
    // A copy, because the portal's own path is replaced once the foundation stands.
    const GridPathSearch::Path before = *portal.Path();
    EXPECT_EQ(line->Positions(), portal.ConvertPath(before));

    Cell* cut = nullptr;
    // Leaves out both ends, the portal's and the gate's cells, so a path of 5 tries indices 1 to
    // 3. Writing `i + 1 < size` also keeps an empty path from wrapping below zero.
    for (std::size_t i = 1; i + 1 < before.size() && !cut; ++i) {
        Cell* cell = board->GetCell(before[i].first, before[i].second);
        // The cell must accept a build, as one that would cut the only way is refused and could
        // not move the route.
        if (cell && cell->CanInteractWith()) cut = cell;
    }
    ASSERT_NE(cut, nullptr) << "every cell of the route is refused to builds";
    Buy(*cut, engine->Assets().Get<BuildFoundationInteractableAction>("BuildFoundation"));
    ASSERT_TRUE(cut->Occupied());
    Frames(2);
    ASSERT_NE(*portal.Path(), before);
    // The drawn line must follow the new path, not merely differ from the old one.
    EXPECT_EQ(line->Positions(), portal.ConvertPath(*portal.Path()));
}
