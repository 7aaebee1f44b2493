/*
 * Exercises the pieces that bring a match from a loaded scene to its start and its end: ordered
 * set-up actions, the starting budget, the end page, the board's skin and a countdown. The first
 * fixture writes night files, loads a board and lets a frame run the set-up. The second puts
 * single components on a root object, hands them their dependencies through Initialize, and runs
 * frames to let them act. In both, configuration has to be finished before the frame that uses it.
 */
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Game/GameEnd.h"
#include "Game/GameInit.h"
#include "Game/GamePreparingBehaviour.h"
#include "Game/GameSkinController.h"
#include "Game/Grid/GridSetupAction.h"
#include "Game/Grid/MatchBoardTestBed.h"
#include "Game/ProgressTestBed.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/InGameMenuController.h"

#include "engine/render/SpriteRenderer.h"

#include <stdexcept>

namespace {

using matchtest::MatchBoardTestBed;
using progresstest::ProgressTestBed;

/// Notes its name and the game machine's state when it runs; "broken" throws.
class NotingSetupAction : public GridSetupAction {
public:
    // The name is taken over, but the notes are held by reference, so the caller's vector must
    // outlive the action.
    NotingSetupAction(std::string name, std::vector<std::string>& notes) : _name(std::move(name)), _notes(notes) {}
    void Setup() override {
        auto* game = GetScene()->FindObjectOfType<GameStateMachine>();
        // Noted before the throw below, so the broken action leaves its mark too.
        _notes.push_back(_name + " in " + std::string(ToString(game->CurrentState())));
        if (_name == "broken") throw std::runtime_error("a broken set-up");
    }

private:
    std::string _name;
    std::vector<std::string>& _notes;
};

class OrderedGridSetupTest : public MatchBoardTestBed {};

TEST_F(OrderedGridSetupTest, RunsTheActionsInOrderAndThenStartsTheMatch) {
    WriteNight("n", {matchtest::WaveSpec{}}, nlohmann::json::array());
    WriteCollection({{"n"}});
    std::vector<std::string> notes;
    LoadMatch<WaveController>([&](engine::GameObject& board) {
        auto& first = board.AddComponent<NotingSetupAction>("first", notes);
        auto& broken = board.AddComponent<NotingSetupAction>("broken", notes);
        auto& last = board.AddComponent<NotingSetupAction>("last", notes);
        // The list passed here sets the running order. The throwing action sits in the middle so
        // that the one after it shows whether the run went on.
        board.GetComponent<OrderedGridSetup>()->SetActions({&first, &broken, &last});
    });
    Frame();

    // The exception stops neither the last action nor the start of the match, and all three still
    // see ScenePrepare because the game starts after them.
    EXPECT_EQ(notes,
              (std::vector<std::string>{"first in ScenePrepare", "broken in ScenePrepare", "last in ScenePrepare"}));
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
}

TEST_F(OrderedGridSetupTest, AnEmptyListStillStartsTheMatch) {
    // The night describes a portal, so the empty portal list checked below comes from no action
    // having placed it, not from the data.
    WriteNight("n", {matchtest::WaveSpec{}}, Portals({{0, 4}}));
    WriteCollection({{"n"}});
    auto& controller = LoadMatch<WaveController>(
        [](engine::GameObject& board) { board.GetComponent<OrderedGridSetup>()->SetActions({}); });
    Frame();

    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_TRUE(controller.Portals().empty());
}

class MatchComponentTest : public ProgressTestBed {
protected:
    MatchComponentTest() { engine::Log::SetConsoleEnabled(false); }
    ~MatchComponentTest() override { engine::Log::SetConsoleEnabled(true); }
    // One capture serves the whole test, so a test that loops over cases must count from a mark of
    // its own.
    engine::LogCapture log;
};

TEST_F(MatchComponentTest, EveryMatchStartsWithExactlyTheBudget) {
    InventorySystem inventory;
    // Dust left over from an earlier match; adding the budget to it would give 1300 instead of
    // 1000.
    inventory.DreamDust().SetValue(300);
    auto& game = Root().AddComponent<GameStateMachine>();
    auto& playing = Root().AddComponent<PlayingStateMachine>();
    Root().AddComponent<GamePreparingBehaviour>().Initialize(game, playing, inventory);
    Frame();
    EXPECT_EQ(inventory.DreamDust().Value(), 1000) << "dust left over is replaced, not added to";

    auto& scenesOwn = Root().AddComponent<GamePreparingBehaviour>();
    // Has to be set before the next frame, which applies the budget. 250 is below the 1000 already
    // there, so it can only come from replacing the balance.
    scenesOwn.SetStartingBudget(250);
    scenesOwn.Initialize(game, playing, inventory);
    Frame();
    EXPECT_EQ(inventory.DreamDust().Value(), 250);
}

TEST_F(MatchComponentTest, WinAndLossBothForceTheEndPageOpen) {
    for (GameAction end : {GameAction::GameWon, GameAction::GameLost}) {
        SCOPED_TRACE(std::string(ToString(end)));
        // Pages are told apart by the addresses of these tags, so the tags have to stay alive
        // while the pages are in use.
        MenuPageTag gameplayTag, pauseTag, endTag;
        auto& match = Root().AddChild("match");
        auto& game = match.AddComponent<GameStateMachine>();
        match.AddComponent<PlayingStateMachine>();
        auto& menu = match.AddChild("menu");
        for (auto* tag : {&gameplayTag, &pauseTag, &endTag})
            menu.AddChild("page").AddComponent<BaseMenuPage>().SetTag(tag);
        auto& pages = menu.AddComponent<InGameMenuController>();
        pages.OpenPage(&gameplayTag, false);
        pages.OpenPage(&pauseTag, false);
        match.AddComponent<GameEnd>().Initialize(pages, game);
        match.GetComponent<GameEnd>()->SetEndScreenTag(&endTag);
        Frame();
        game.TryAct(GameAction::StartGame);
        // Makes sure the pause page really is on top, or the test would not show that the end page
        // gets past it.
        ASSERT_EQ(pages.OpenPages().back()->Tag(), &pauseTag);

        game.TryAct(end);

        auto open = pages.OpenPages();
        // The open pages go from gameplay, pause to gameplay, end: the pause page is dropped, and
        // the gameplay page stays in the list but inactive beneath the end page.
        ASSERT_EQ(open.size(), 2u);
        EXPECT_EQ(open[0]->Tag(), &gameplayTag);
        EXPECT_EQ(open[1]->Tag(), &endTag);
        EXPECT_FALSE(open[0]->GetGameObject().ActiveSelf());
        EXPECT_TRUE(open[1]->GetGameObject().ActiveSelf());
    }
}

struct SkinCase {
    int Chapter;
    std::string Background, Carpet;
    bool Error;
};

TEST_F(MatchComponentTest, TheSavedChapterDressesTheBoard) {
    GameSkinData skins;
    skins.GameSkins = {{"bg-0", "carpet-0"}, {"bg-1", "carpet-1"}};
    // The index counts from 0, so 1 picks the second of the two skins and 2 is just past the end.
    // In that case the scene's own sprites stay and something is logged.
    const std::vector<SkinCase> cases = {
        {1, "bg-1", "carpet-1", false},
        {2, "scene-bg", "scene-carpet", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chapter);
        WaveSaver waveSaver;
        waveSaver.CapitolIndex().SetValue(c.Chapter);
        auto& backdrop = Root().AddChild("backdrop");
        auto& background = backdrop.AddChild("background").AddComponent<engine::SpriteRenderer>();
        auto& carpet = backdrop.AddChild("carpet").AddComponent<engine::SpriteRenderer>();
        // Sprites found in no skin, so a renderer left alone can be recognised.
        background.SetSprite("scene-bg");
        carpet.SetSprite("scene-carpet");
        auto& skin = backdrop.AddComponent<GameSkinController>();
        skin.Initialize(waveSaver);
        skin.SetGameSkins(&skins);
        skin.SetRenderers(&background, &carpet);
        // The log is shared by the cases, so only lines added during this frame count for this
        // one.
        const std::size_t linesBefore = log.Lines().size();
        Frame();

        EXPECT_EQ(background.Sprite(), c.Background);
        EXPECT_EQ(carpet.Sprite(), c.Carpet);
        EXPECT_EQ(log.Lines().size() > linesBefore, c.Error);
    }
}

TEST_F(MatchComponentTest, TheOldCountdownStartsTheMatchOnlyWhenCalled) {
    auto& game = Root().AddComponent<GameStateMachine>();
    auto& playing = Root().AddComponent<PlayingStateMachine>();
    auto& init = Root().AddComponent<GameInit>();
    init.Initialize(game, playing);
    // Longer than the whole countdown takes further down, so the unchanged state shows that it
    // does not start by itself.
    for (int i = 0; i < 700; ++i) Frame();
    ASSERT_EQ(game.CurrentState(), GameState::ScenePrepare);

    // The entry record is built by hand because the playing machine has not entered Preparing in
    // this test.
    init.PrepareScene(
        PlayingStateMachine::StateEnter(playing, PlayingState::None, PlayingState::Preparing, PlayingAction::Prepare));
    // Brackets the start: not yet after 590 frames, done after 610.
    for (int i = 0; i < 590; ++i) Frame();
    EXPECT_EQ(game.CurrentState(), GameState::ScenePrepare);
    for (int i = 0; i < 20; ++i) Frame();

    EXPECT_EQ(game.CurrentState(), GameState::Playing);
    std::vector<std::string> counts;
    for (const auto& line : log.Lines())
        if (line.Text.find("Seconds Remaining") != std::string::npos) counts.push_back(line.Text);
    // Ten lines, from 9 down to 0, so the count runs through zero before the match starts.
    ASSERT_EQ(counts.size(), 10u);
    EXPECT_EQ(counts.front(), "9 Seconds Remaining");
    EXPECT_EQ(counts.back(), "0 Seconds Remaining");
}

} // namespace
