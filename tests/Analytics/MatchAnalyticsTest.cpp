/*
 * Drives the two components that turn the start and the finish of a game into analytics events. A
 * case adds a handler for some scene type and, for a finish, invokes the wave controller's event
 * or calls a button method by name. The resulting event lands in the test bed's analytics sink,
 * and its JSON is compared as text. Chapter and night come from the wave saver in some cases and
 * from the event's arguments in others, and the cases use different numbers to tell the two
 * sources apart.
 */
#include "Analytics/OnGameFinishedEventHandler.h"
#include "Analytics/OnGameStartedEventHandler.h"
#include "Game/Grid/WaveController.h"
#include "Game/ProgressTestBed.h"
#include "Game/WaveSaver.h"

#include "engine/storage/AnalyticsSink.h"

#include <functional>

namespace {

using progresstest::ProgressTestBed;

class MatchAnalyticsTest : public ProgressTestBed {
public:
    /// A start handler of `type`, through its first frame.
    void StartHandler(SceneType type) {
        // Saver and scene type are set before the frame runs, as nothing after that frame is done
        // to bring the report about.
        auto& handler = Root().AddComponent<OnGameStartedEventHandler>();
        handler.Initialize(waveSaver);
        handler.SetSceneType(type);
        Frame();
    }
    /// A finish handler of `type` following a wave controller that never runs a frame of its own.
    OnGameFinishedEventHandler& FinishHandler(SceneType type) {
        auto& controller = Root().AddComponent<WaveController>();
        controller.SetEnabled(false);
        // Points to the controller of the newest finish handler; an earlier one is no longer
        // reachable through Controller().
        _controller = &controller;
        auto& handler = Root().AddComponent<OnGameFinishedEventHandler>();
        handler.Initialize(controller, waveSaver);
        handler.SetSceneType(type);
        // No report may come from this frame: the cases expect exactly one new event after the
        // invocation or click that follows.
        Frame();
        return handler;
    }
    WaveController& Controller() { return *_controller; }
    // Dumps the events as compact JSON, oldest first. The result is a copy, so it has to be
    // fetched again after a report.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& event : engine.Analytics().Events()) lines.push_back(event.dump());
        return lines;
    }

    WaveSaver waveSaver;

private:
    // Null until FinishHandler has run, so Controller() must not be used before that.
    WaveController* _controller = nullptr;
};

struct AnalyticsCase {
    const char* Name;
    // The lambdas reach the fixture through a reference to this class, which is why the helpers
    // they call are public.
    std::function<void(MatchAnalyticsTest&)> Run;
    std::string Line;
};

TEST_F(MatchAnalyticsTest, EachReportIsOneLineOfItsScene) {
    const std::vector<AnalyticsCase> cases = {
        {"start in a night", [](MatchAnalyticsTest& t) { t.StartHandler(SceneType::Game); },
         R"({"event":"GameStarted","properties":{"labels":["Chapter: 1","Night: 2"]}})"},
        {"start in a visit", [](MatchAnalyticsTest& t) { t.StartHandler(SceneType::Visiting); },
         R"({"event":"GameStarted","properties":{"labels":["Visiting","Night: 2"]}})"},
        {"start in the tutorial", [](MatchAnalyticsTest& t) { t.StartHandler(SceneType::Tutorial); },
         R"({"event":"GameStarted","properties":{"level":"Tutorial"}})"},
        {"a wave cleared in a night",
         [](MatchAnalyticsTest& t) {
             // The event's arguments are the completed flag, the score, the chapter and the night.
             // Chapter 0 and night 3 appear in the line although the saver holds 1 and 2.
             t.FinishHandler(SceneType::Game);
             t.Controller().OnGameFinished.Invoke(true, 2, 0, 3);
         },
         R"({"event":"GameFinished","properties":{"completed":true,"score":2,"labels":["Chapter: 0","Night: 3"]}})"},
        {"a visit won",
         [](MatchAnalyticsTest& t) {
             t.FinishHandler(SceneType::Visiting);
             // In a visit the chapter label gives way to the fixed text "Visited", while the night
             // is still the event's 4.
             t.Controller().OnGameFinished.Invoke(true, 0, 0, 4);
         },
         R"({"event":"GameFinished","properties":{"completed":true,"score":0,"labels":["Visited","Night: 4"]}})"},
        {"the tutorial, whatever the flag",
         [](MatchAnalyticsTest& t) {
             // The arguments leave no trace here: false and 1 go in, but the line says completed
             // and score 0.
             t.FinishHandler(SceneType::Tutorial);
             t.Controller().OnGameFinished.Invoke(false, 1, 1, 1);
         },
         R"({"event":"GameFinished","properties":{"completed":true,"score":0,"level":"Tutorial"}})"},
        {"the exit button",
         [](MatchAnalyticsTest& t) { t.FinishHandler(SceneType::Visiting).CallMethod("ExitClicked"); },
         R"({"event":"GameFinished","properties":{"completed":false,"score":2,"labels":["Chapter: 1","Night: 2","Exit"]}})"},
        {"the restart button",
         [](MatchAnalyticsTest& t) { t.FinishHandler(SceneType::Game).CallMethod("RestartClicked"); },
         R"({"event":"GameFinished","properties":{"completed":false,"score":2,"labels":["Chapter: 1","Night: 2","Restart"]}})"},
    };
    // The start cases and the buttons report these stored values, as in "Chapter: 1" and "Night:
    // 2". The table above only holds lambdas, so setting them here is early enough.
    waveSaver.CapitolIndex().SetValue(1);
    waveSaver.NightIndex().SetValue(2);
    waveSaver.WaveIndex.SetValue(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The sink keeps the events of earlier cases, so each case is judged by growth of one. The
        // ASSERT also makes sure that back() has a line to return.
        const std::size_t before = Lines().size();
        c.Run(*this);
        auto lines = Lines();
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back(), c.Line);
    }
}

TEST_F(MatchAnalyticsTest, EveryClearedWaveOfANightIsReportedWithTheNightPlayed) {
    FinishHandler(SceneType::Game);
    // One handler receives all three events, so it must go on listening after its first report.
    // The wave number is passed as the score and gives 0, 1 and 2.
    for (int wave = 0; wave < 3; ++wave) Controller().OnGameFinished.Invoke(true, wave, 0, 1);

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (int wave = 0; wave < 3; ++wave)
        EXPECT_EQ(lines[wave], R"({"event":"GameFinished","properties":{"completed":true,"score":)" +
                                   std::to_string(wave) + R"(,"labels":["Chapter: 0","Night: 1"]}})");
}

} // namespace
