/*
 * Tests the wave controller and its tutorial and visiting variants from the saved progress to the
 * end of a night. A test writes nights and a collection, sets the saved indices, loads a match and
 * runs one frame, in which the board is laid out and the first wave prepared. StartWave then moves
 * to Playing, and ReportCleared stands in for a portal whose enemies are gone. When the controller
 * counts the wave as cleared, it records a finish, pays rewards, moves the saved progress and
 * either prepares the next wave or ends the game, each variant by its own rules.
 */
#include "Game/Grid/MatchBoardTestBed.h"

#include "Game/Grid/TutorialWaveController.h"
#include "Game/Grid/VisitingWaveController.h"

using namespace matchtest;

namespace {

class WaveControllerTest : public MatchBoardTestBed {};

const std::pair<int, int> TopLeft{0, 4};
const std::pair<int, int> TopRight{2, 4};

// Mixes usable records with ones that must place nothing: types 0 and 7 give neither foundation
// nor portal, and (9, 9) is off the board and logs an error. One foundation and two portals
// remain.
TEST_F(WaveControllerTest, SetupPlacesFoundationsAndPortalsOfTheSavedNight) {
    nlohmann::json cells = {{{"Type", 1}, {"Coordinates", {0, 2}}}, {{"Type", 2}, {"Coordinates", {2, 4}}},
                            {{"Type", 0}, {"Coordinates", {1, 1}}}, {{"Type", 7}, {"Coordinates", {1, 2}}},
                            {{"Type", 1}, {"Coordinates", {9, 9}}}, {{"Type", 2}, {"Coordinates", {0, 4}}}};
    // Stands at night index 0 without any cells, so finding the layout at all proves that the
    // saved index 1 picked the night.
    WriteNight("other", {WaveSpec{}}, nlohmann::json::array());
    WriteNight("played", {WaveSpec{{{1}, {2, 3}}}}, cells);
    WriteCollection({{"other", "played"}});
    SaveProgress(0, 1);
    auto& controller = LoadMatch();
    std::vector<std::size_t> announced;
    // Collects sizes instead of counting calls, so the check below shows both that the portals
    // were announced once and that the list was already complete.
    auto seen =
        controller.OnPortalsCreated.Subscribe([&](const auto& portals) { announced.push_back(portals.size()); });
    Frame();

    EXPECT_EQ(FoundationCells(), (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_TRUE(grid->GetCell(0, 2)->Occupied());
    auto portals = PlacedPortals(controller);
    ASSERT_EQ(portals.size(), 2u);
    // In the order of the records: the portal at (2, 4) is written before the one at (0, 4). Wave
    // entries are matched to portals by this order.
    EXPECT_EQ(portals[0]->Owner(), grid->GetCell(2, 4));
    EXPECT_EQ(portals[1]->Owner(), grid->GetCell(0, 4));
    EXPECT_EQ(portals[0]->GetGameObject().Parent(), &grid->GetCell(2, 4)->GetGameObject());
    EXPECT_EQ(announced, std::vector<std::size_t>{2});
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "played")) << "the off-board record names its night";
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    EXPECT_EQ(controller.ActivePortalCount(), 2);
}

// The empty cell (1, 2) must answer false, so the answer depends on the portal standing there and
// not on the cell alone.
TEST_F(WaveControllerTest, OnlyItsOwnPortalsAreAskedWhetherACellBlocks) {
    WriteNight("n", {WaveSpec{{{1}}}}, Portals({TopLeft}));
    WriteCollection({{"n"}});
    auto& controller = LoadMatch();
    Frame();

    EXPECT_TRUE(controller.IsBlockingPath(*grid->GetCell(0, 4)));
    EXPECT_FALSE(controller.IsBlockingPath(*grid->GetCell(1, 2)));
}

TEST_F(WaveControllerTest, PrebuiltTowersWaitForTheirActionsThenStandOnAFoundation) {
    // Types 3, 4 and 5 ask for a ballista, a teddy and a plasma tower, in the order in which
    // SetBuildTowerActions takes its actions.
    nlohmann::json cells = {{{"Type", 3}, {"Coordinates", {0, 1}}},
                            {{"Type", 4}, {"Coordinates", {1, 1}}},
                            {{"Type", 5}, {"Coordinates", {2, 1}}}};
    WriteNight("n", {WaveSpec{}}, cells);
    WriteCollection({{"n"}});
    LoadMatch();
    Frame();
    // Without an action not even the foundation is placed; each of the three records leaves a
    // warning instead.
    EXPECT_TRUE(FoundationCells().empty());
    EXPECT_EQ(Count(engine::LogLevel::Warning, "prebuilt"), 3);

    RecordingAction ballista, teddy, plasma;
    // Loads the match a second time, and the actions are set before the frame in which the board
    // is laid out.
    LoadMatch().SetBuildTowerActions(&ballista, &teddy, &plasma);
    Frame();
    // The recorded target is a foundation on the record's cell, so the foundation already stands
    // when the tower action is activated.
    EXPECT_EQ(ballista.Targets, std::vector<std::string>{"foundation at 0,1"});
    EXPECT_EQ(teddy.Targets, std::vector<std::string>{"foundation at 1,1"});
    EXPECT_EQ(plasma.Targets, std::vector<std::string>{"foundation at 2,1"});
}

TEST_F(WaveControllerTest, EachPreparationHandsEveryPortalItsEntryAndAnnouncesAllGroups) {
    // Each inner list is one portal's entry and each number the enemy count of a group: the first
    // portal gets groups of 1 and 2, the second a group of 3. The last argument is the progression
    // multiplier checked below.
    WriteNight("n", {WaveSpec{{{1, 2}, {3}}}}, Portals({TopLeft, TopRight}), 0, 25);
    WriteCollection({{"n"}});
    auto& controller = LoadMatch();
    std::vector<std::vector<int>> prepared;
    // Flattens the groups of all portals into their enemy counts, one list per announcement.
    auto seen = controller.OnWavesPrepared.Subscribe([&](const std::vector<WaveData::WaveGroup>& groups) {
        prepared.emplace_back();
        for (const auto& group : groups) prepared.back().push_back(group.EnemyCount);
    });
    Frame();
    // A pause begun in Preparing prepares the same wave again on its return.
    playing->TryAct(PlayingAction::Pause);
    playing->TryAct(PlayingAction::Resume);

    EXPECT_EQ(prepared, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 2, 3}}));
    EXPECT_FLOAT_EQ(controller.ProgressionMultiplier, 25);
    // Still 2 after the second preparation: the count is set anew each time and not added to, or
    // the wave would wait for four reports.
    EXPECT_EQ(controller.ActivePortalCount(), 2);
}

/// Clearing the last wave of the saved night, across the collection's shapes.
struct ProgressCase {
    const char* Name;
    // {{1, 2, 2}, {1}} means a first chapter of three nights with 1, 2 and 2 waves, and a second
    // chapter with a single night of one wave.
    std::vector<std::vector<int>> WavesPerNight; // per chapter, per night
    int Chapter, Night, ClearedWaves;
    // Mind the order: chapter, wave, night, which is also the order of the writes, whereas the
    // starting position above reads chapter, night.
    int NextChapter, NextWave, NextNight;
    GameState Game;
    bool NoMoreCapitols;
    /// All three indices change, so the order of the writes shows.
    bool PinsWriteOrder = false;
};

TEST_F(WaveControllerTest, ClearedWavesAdvanceTheProgress) {
    // Each row starts at a saved night and clears waves until one index rolls over. In the row
    // with fewer nights, clearing both waves of chapter 0, night 2 leads to chapter 1, wave 0,
    // night 0. At the very end no chapter follows, so the chapter stays at 1 and only its nights
    // start over, with a warning.
    const std::vector<ProgressCase> cases = {
        {"next wave", {{2}}, 0, 0, 1, 0, 1, 0, GameState::Playing, false},
        {"next night", {{1, 1}}, 0, 0, 1, 0, 0, 1, GameState::EndedInWin, false},
        {"next chapter", {{1}, {1}}, 0, 0, 1, 1, 0, 0, GameState::EndedInWin, false},
        {"next chapter with fewer nights", {{1, 2, 2}, {1}}, 0, 2, 2, 1, 0, 0, GameState::EndedInWin, false, true},
        {"the very end", {{1}, {1, 1}}, 1, 1, 1, 1, 0, 0, GameState::EndedInWin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::vector<std::string>> chapters;
        for (std::size_t ch = 0; ch < c.WavesPerNight.size(); ++ch) {
            chapters.emplace_back();
            for (std::size_t n = 0; n < c.WavesPerNight[ch].size(); ++n) {
                // The case name is part of the night's name, so nights written for one case do not
                // overwrite those of another.
                std::string name = std::string(c.Name) + "-" + std::to_string(ch) + "-" + std::to_string(n);
                WriteNight(name, std::vector<WaveSpec>(c.WavesPerNight[ch][n]), Portals({TopLeft}));
                chapters.back().push_back(name);
            }
        }
        // Set before writing, so each case gets a collection of its own.
        collectionName = c.Name;
        WriteCollection(chapters);
        SaveProgress(c.Chapter, c.Night);
        // The list belongs to the fixture and would carry finishes over from the case before.
        finishes.clear();
        auto& controller = LoadMatch();
        Frame();
        std::vector<std::string> writes;
        std::vector<int> countsSeen;
        // Reads the wave count from inside the chapter write, at the one moment when chapter and
        // night do not yet belong together.
        auto chapterWrites = waveSaver.CapitolIndex().SubscribeToChanges([&](int) {
            writes.push_back("chapter");
            countsSeen.push_back(controller.CurrentWaveCount());
        });
        auto waveWrites = waveSaver.WaveIndex.SubscribeToChanges([&](int) { writes.push_back("wave"); });
        auto nightWrites = waveSaver.NightIndex().SubscribeToChanges([&](int) { writes.push_back("night"); });
        // Taken as a baseline, so errors from earlier cases or from loading do not count against
        // the writes below.
        const int errorsBefore = Count(engine::LogLevel::Error, "name no night");

        for (int w = 0; w < c.ClearedWaves; ++w) {
            writes.clear(); // only the last clear's writes matter
            countsSeen.clear();
            // A wave has to be started before its report, and each clear leads back to Preparing,
            // so both steps repeat for every wave.
            StartWave();
            ReportCleared(*PlacedPortals(controller)[0]);
        }

        EXPECT_EQ(waveSaver.CapitolIndex().Value(), c.NextChapter);
        EXPECT_EQ(waveSaver.WaveIndex.Value(), c.NextWave);
        EXPECT_EQ(waveSaver.NightIndex().Value(), c.NextNight);
        EXPECT_EQ(game->CurrentState(), c.Game);
        EXPECT_EQ(Logged(engine::LogLevel::Warning, "No more capitols"), c.NoMoreCapitols);
        // One finish for each cleared wave, including the one that ends the night.
        EXPECT_EQ(static_cast<int>(finishes.size()), c.ClearedWaves);
        if (c.Game == GameState::Playing) {
            EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
        }
        if (c.PinsWriteOrder) {
            EXPECT_EQ(writes, (std::vector<std::string>{"chapter", "wave", "night"}));
            // Chapter first: for a moment the old night index names no night of the new chapter.
            EXPECT_EQ(countsSeen, std::vector<int>{0});
            EXPECT_EQ(Count(engine::LogLevel::Error, "name no night"), errorsBefore) << "the brief pair is no fault";
        }
    }
}

TEST_F(WaveControllerTest, RewardsThisNightSumsTheWavesAndTheNightReward) {
    // The two numbers in a wave are its dream dust and its dream essence, and the trailing 300 is
    // the night's own essence reward.
    WriteNight("n", {WaveSpec{{{1}}, 40, 100}, WaveSpec{{{1}}, 60, 150}}, Portals({TopLeft}), 300);
    // The night is listed twice, so clearing it moves on to another night and does not reach the
    // end of the collection.
    WriteCollection({{"n", "n"}});
    auto& controller = LoadMatch();
    Frame();
    // Cleared so that the total below holds nothing but the two wave rewards.
    inventory.DreamDust().SetValue(0);
    EnemyPortal& portal = *PlacedPortals(controller)[0];

    StartWave();
    ReportCleared(portal);
    // After the first wave only the wave part has grown; the night part stays 0 until the last
    // wave is cleared.
    EXPECT_EQ(controller.RewardsThisNight(), (std::array<int, 2>{100, 0}));
    StartWave();
    ReportCleared(portal);

    EXPECT_EQ(controller.RewardsThisNight(), (std::array<int, 2>{250, 300}));
    EXPECT_EQ(inventory.DreamDust().Value(), 100);
    // Waves 100 + 150 plus the night's 300 make 550, and the dust above is 40 + 60 = 100.
    EXPECT_EQ(inventory.DreamEssence.Value(), 550);
    // The second number is the wave just cleared, not the one the progress has moved on to.
    EXPECT_EQ(finishes, (std::vector<Finish>{{true, 0, 0, 0}, {true, 1, 0, 0}}));
}

/// What one cleared-portal report leaves behind.
struct AfterReport {
    // A running total since the case began, not the number added by this report.
    std::size_t Finishes;
    GameState Game;
    PlayingState Playing;
};
struct ClearCase {
    const char* Name;
    // A function rather than a value, because the variant is a template argument of LoadMatch and
    // each match must be loaded only when its case runs.
    std::function<WaveController&(MatchBoardTestBed&)> Load;
    std::vector<AfterReport> Reports; // from the first portal, then the second, then the first again
};

// The same two portals report in turn to each variant. The main controller waits for both, the
// tutorial takes every report as a cleared wave and wins on the second, and a visit is won by the
// first report.
TEST_F(WaveControllerTest, EachVariantReadsClearedPortalsItsOwnWay) {
    // A type cannot be passed as a plain argument, so type_identity carries it in and decltype
    // takes it out again; the inner lambda needs only the type and captures nothing.
    auto load = [](auto tag) {
        return [](MatchBoardTestBed& bed) -> WaveController& { return bed.LoadMatch<typename decltype(tag)::type>(); };
    };
    const std::vector<ClearCase> cases = {
        {"main: the first lowers, the second pays, a third does nothing",
         load(std::type_identity<WaveController>{}),
         {{0, GameState::Playing, PlayingState::Playing},
          {1, GameState::Playing, PlayingState::Preparing},
          {1, GameState::Playing, PlayingState::Preparing}}},
        {"tutorial: the first prepares, the second wins",
         load(std::type_identity<TutorialWaveController>{}),
         {{1, GameState::Playing, PlayingState::Preparing}, {2, GameState::EndedInWin, PlayingState::None}}},
        {"visit: the first wins, the second is reported again",
         load(std::type_identity<VisitingWaveController>{}),
         {{1, GameState::EndedInWin, PlayingState::None}, {2, GameState::EndedInWin, PlayingState::None}}},
    };
    // Two waves, so the main controller has a next wave to prepare, and two entries in each, so
    // both portals are waited for.
    WriteNight("n", {WaveSpec{{{1}, {1}}}, WaveSpec{{{1}, {1}}}}, Portals({TopLeft, TopRight}), 300);
    WriteCollection({{"n"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        finishes.clear();
        // Puts every variant on the same night whatever the case before did to the index. The wave
        // index needs no such reset, since the start of a match sets it to 0.
        waveSaver.NightIndex().SetValue(0);
        WaveController& controller = c.Load(*this);
        Frame();
        StartWave();
        auto portals = PlacedPortals(controller);
        for (std::size_t r = 0; r < c.Reports.size(); ++r) {
            SCOPED_TRACE("report " + std::to_string(r + 1));
            // The remainder turns reports 0, 1 and 2 into portals 0, 1 and 0, so the third repeats
            // the first.
            ReportCleared(*portals[r % 2]);
            EXPECT_EQ(finishes.size(), c.Reports[r].Finishes);
            EXPECT_EQ(game->CurrentState(), c.Reports[r].Game);
            EXPECT_EQ(playing->CurrentState(), c.Reports[r].Playing);
        }
    }
}

// The night has one wave and one portal, yet the tutorial takes two clears to win. The wave's 40
// and 100 must not show up in the rewards, and the saved night index 1 must not move.
TEST_F(WaveControllerTest, TheTutorialPaysOnlyTheNightAndKeepsTheProgress) {
    WriteNight("n", {WaveSpec{{{1}}, 40, 100}}, Portals({TopLeft}), 300);
    WriteCollection({{"n", "n"}});
    SaveProgress(0, 1);
    auto& controller = LoadMatch<TutorialWaveController>();
    Frame();
    EnemyPortal& portal = *PlacedPortals(controller)[0];
    StartWave();
    ReportCleared(portal);
    StartWave();
    ReportCleared(portal);

    EXPECT_EQ(inventory.DreamEssence.Value(), 300);
    EXPECT_EQ(waveSaver.NightIndex().Value(), 1);
    // The tutorial's own count; the saved night has a single wave.
    EXPECT_EQ(controller.CurrentWaveCount(), 2);
    // Both finishes carry zeros, although the saved night index is 1.
    EXPECT_EQ(finishes, (std::vector<Finish>{{true, 0, 0, 0}, {true, 0, 0, 0}}));
}

// A portal may still report after the game is won. The finish is recorded once more, but the
// playing states must not be entered again, as they no longer exist by then.
TEST_F(WaveControllerTest, ATutorialReportAfterTheWinStillReportsButPreparesNothing) {
    WriteNight("n", {WaveSpec{{{1}, {1}}}}, Portals({TopLeft, TopRight}));
    WriteCollection({{"n"}});
    auto& controller = LoadMatch<TutorialWaveController>();
    Frame();
    auto portals = PlacedPortals(controller);
    StartWave();
    ReportCleared(*portals[0]);
    StartWave();
    ReportCleared(*portals[0]);
    ASSERT_EQ(game->CurrentState(), GameState::EndedInWin);
    int playingRecords = 0;
    // Subscribed after the win, so it records only what the late report causes.
    auto enters = playing->StateEnterObs().Subscribe([&](const auto&) { ++playingRecords; });

    ReportCleared(*portals[1]);

    EXPECT_EQ(finishes.size(), 3u);
    EXPECT_EQ(playingRecords, 0);
    EXPECT_FALSE(playing->Created());
}

// The two nights differ in length, 2 waves and 3, so a count taken from the visited night could be
// told apart when "b" is drawn. The wave index is set to 1 beforehand to show that a visit still
// begins with the first wave.
TEST_F(WaveControllerTest, AVisitPlaysARandomNightOfTheFirstChapterFromItsFirstWave) {
    WriteNight("a", {WaveSpec{{{1}}}, WaveSpec{{{1}}}}, Portals({TopLeft}));
    WriteNight("b", {WaveSpec{{{1}}}, WaveSpec{{{1}}}, WaveSpec{{{1}}}}, Portals({TopLeft}));
    WriteCollection({{"a", "b"}});
    waveSaver.WaveIndex.SetValue(1);
    auto& controller = LoadMatch<VisitingWaveController>();
    Frame();
    const NightData* night = controller.GetCurrentNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night, Levels()->GetNight(0, controller.VisitedNightIndex()));
    // The night is drawn once and then kept; a new draw on each call could change the night in the
    // middle of a match.
    EXPECT_EQ(controller.GetCurrentNight(), night);
    EXPECT_EQ(controller.GetCurrentWave(*night), night->Waves().front());
    // The saved night is index 0, "a" with its 2 waves, whichever night was drawn.
    EXPECT_EQ(controller.CurrentWaveCount(), 2) << "the count is the saved night's";

    // A lost visit reports the drawn night's index and not the saved one.
    controller.GameLost();
    EXPECT_EQ(finishes, (std::vector<Finish>{{false, 0, 0, controller.VisitedNightIndex()}}));
}

// Waiting for a portal without enemies would hold the wave open for good, since nothing there
// could be cleared. Of the three portals only the first counts.
TEST_F(WaveControllerTest, APortalWithNothingToSendIsNotWaitedFor) {
    // The second portal's entry is empty, the third has none at all.
    WriteNight("n", {WaveSpec{{{1}, {}}}, WaveSpec{{{1}, {}}}}, Portals({TopLeft, TopRight, {1, 4}}));
    WriteCollection({{"n"}});
    auto& controller = LoadMatch();
    Frame();
    EXPECT_EQ(controller.ActivePortalCount(), 1);
    // A missing entry is an error while an empty one passes, and the portal is named by its
    // zero-based index, so the third is portal 2.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "n-w0 has no entry for portal 2"));

    StartWave();
    ReportCleared(*PlacedPortals(controller)[0]);

    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(waveSaver.WaveIndex.Value(), 1);
}

// The entry does hold a group, but one of 0 enemies, so no portal is active and no report will
// come. Starting the wave has to clear it, after which the next one is prepared with its portal
// active.
TEST_F(WaveControllerTest, AWaveInWhichNoPortalSpawnsIsClearedAsItStarts) {
    WriteNight("n", {WaveSpec{{{0}}}, WaveSpec{{{1}}}}, Portals({TopLeft}));
    WriteCollection({{"n"}});
    auto& controller = LoadMatch();
    Frame();
    EXPECT_EQ(controller.ActivePortalCount(), 0);

    StartWave();

    EXPECT_EQ(finishes, (std::vector<Finish>{{true, 0, 0, 0}}));
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    EXPECT_EQ(controller.ActivePortalCount(), 1);
}

// The counterpart to a wave whose portals send nothing: with no portals at all, starting the wave
// does not clear it, and the match stays in Playing.
TEST_F(WaveControllerTest, WithoutPortalsAStartedWaveWaitsAsBefore) {
    WriteNight("n", {WaveSpec{{{1}}}}, nlohmann::json::array());
    WriteCollection({{"n"}});
    auto& controller = LoadMatch();
    Frame();

    StartWave();

    EXPECT_TRUE(finishes.empty());
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_FALSE(controller.IsBlockingPath(*grid->GetCell(1, 2)));
}

// The only chapter has index 0, so chapter 99 finds no night. The controller lays out nothing,
// announces an empty preparation and leaves the saved value alone.
TEST_F(WaveControllerTest, ASaveNamingNoNightLaysOutNothingAndIsKept) {
    WriteNight("n", {WaveSpec{{{1}}}}, Portals({TopLeft}));
    WriteCollection({{"n"}});
    SaveProgress(99, 0);
    auto& controller = LoadMatch();
    std::vector<std::size_t> prepared;
    auto seen = controller.OnWavesPrepared.Subscribe([&](const auto& groups) { prepared.push_back(groups.size()); });
    Frame();

    EXPECT_TRUE(controller.Portals().empty());
    EXPECT_EQ(prepared, std::vector<std::size_t>{0});
    EXPECT_EQ(controller.CurrentWaveCount(), 0);
    EXPECT_EQ(controller.ActivePortalCount(), 0);
    // Exactly one error, although the wave count has asked for the missing night again just above.
    EXPECT_EQ(Count(engine::LogLevel::Error, "name no night"), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "chapter 99 and night 0"));
    EXPECT_EQ(waveSaver.CapitolIndex().Value(), 99);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
}

// Starts from a save in the middle of a night, at wave 2, to show that a match begins the night
// from its first wave while chapter and night stay as saved.
TEST_F(WaveControllerTest, TheMatchStartSetsTheWaveToZeroAndIsReported) {
    WriteNight("n", {WaveSpec{}, WaveSpec{}, WaveSpec{}}, nlohmann::json::array());
    WriteCollection({{"n"}, {"n", "n", "n"}});
    SaveProgress(1, 2);
    waveSaver.WaveIndex.SetValue(2);
    LoadMatch();
    Frame();

    EXPECT_EQ(waveSaver.WaveIndex.Value(), 0);
    // Also pins that the start is reported once, and guards the access to the first event below.
    ASSERT_EQ(engine.Analytics().Events().size(), 1u);
    // The labels carry the saved indices unchanged, counted from 0: night index 2 is reported as 2
    // although it is the third night.
    EXPECT_EQ(engine.Analytics().Events()[0].dump(),
              R"({"event":"GameStarted","properties":{"labels":["Chapter: 1","Night: 2"]}})");
}

} // namespace
