/*
 * Checks how taps move the lesson's state machine and the receiver's wave counter, calling
 * OnPointerUp directly so that neither input nor frames are needed. The scene holds the machine on
 * its root object and the receiver two levels below. Loading it does not create the machine's
 * states: a test calls CreateMachine itself, which lets one of them tap too early.
 */
#include "Game/Tutorial/FirstLevelTutorialTestBed.h"

using namespace tutorialtest;

namespace {

/// The lesson's machine with its receiver and none of its behaviours, so every tap only moves it.
class OnClickStartNextTutorialStepTest : public testing::Test {
protected:
    OnClickStartNextTutorialStepTest() {
        engine::Log::SetConsoleEnabled(false);
        engine.Scenes().Register("Taps", [this](engine::Scene& scene) {
            auto& lesson = scene.CreateRoot("Tutorial");
            machine = &lesson.AddComponent<TutorialStateMachine>();
            receiver = &lesson.AddChild("Screen").AddChild("Receiver").AddComponent<OnClickStartNextTutorialStep>();
        });
        engine.Scenes().LoadScene("Taps");
    }
    // The console switch belongs to the log as a whole, not to this engine, so it is turned back
    // on for the tests that follow.
    ~OnClickStartNextTutorialStepTest() override { engine::Log::SetConsoleEnabled(true); }

    void Tap() { receiver->OnPointerUp({}); }
    int Logged(const std::string& text) const {
        int count = 0;
        // The comparison counts as 1 or 0, so only Info lines with exactly this text add to the
        // total.
        for (const auto& line : log.Lines()) count += line.Level == engine::LogLevel::Info && line.Text == text;
        return count;
    }

    engine::LogCapture log;
    engine::Engine engine;
    TutorialStateMachine* machine = nullptr;
    OnClickStartNextTutorialStep* receiver = nullptr;
};

TEST_F(OnClickStartNextTutorialStepTest, TapsWalkTheTourAndShowPathLeadsToTheGateThenToTheTower) {
    machine->CreateMachine();
    struct Step {
        TutorialState after;
        int tutorialWave;
    };
    // ShowPath appears twice and the counter decides where it leads: at 0 to ShowGate, at 1 to
    // BuildTower, going up by one each time. The last row taps in ClickPlay, which stays where it
    // is.
    const Step tour[] = {
        {TutorialState::ShowPortal, 0}, {TutorialState::ShowEnemies, 0},     {TutorialState::ShowPath, 0},
        {TutorialState::ShowGate, 1},   {TutorialState::BuildFoundation, 1}, {TutorialState::ShowPath, 1},
        {TutorialState::BuildTower, 2}, {TutorialState::ClickPlay, 2},       {TutorialState::ClickPlay, 2},
    };
    for (const Step& step : tour) {
        Tap();
        EXPECT_EQ(machine->CurrentState(), step.after);
        EXPECT_EQ(receiver->TutorialWave(), step.tutorialWave);
    }
    EXPECT_EQ(Logged("Tutorial Done"), 1) << "only the tap in ClickPlay logs it";
}

TEST_F(OnClickStartNextTutorialStepTest, TheCounterIsWrittenBeforeTheMachineMoves) {
    machine->CreateMachine();
    int seenWave = -1;
    auto seen = machine->StateEnterObs()
                    .Where([](const TutorialStateMachine::StateEnter& e) { return e.To() == TutorialState::ShowGate; })
                    .Subscribe([&](const TutorialStateMachine::StateEnter&) { seenWave = receiver->TutorialWave(); });
    // The fourth tap enters ShowGate. A seen value of 0 would mean the counter was written too
    // late, and −1 that the state was never entered.
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_EQ(seenWave, 1);
}

TEST_F(OnClickStartNextTutorialStepTest, ATapBeforeTheBoardIsReadyIsIgnored) {
    Tap();
    EXPECT_FALSE(machine->Created());
    EXPECT_EQ(receiver->TutorialWave(), 0);
    machine->CreateMachine();
    Tap();
    EXPECT_EQ(machine->CurrentState(), TutorialState::ShowPortal) << "the first tap after creation is the first step";
}

} // namespace
