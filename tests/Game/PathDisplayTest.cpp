/*
 * Watches how a path line and its particles react to the playing machine's states and to the paths
 * that portals report. The fixture builds a scene, finds the parts in it and initializes the
 * display. The tests then act on the machines or invoke portal events by hand, and run frames so
 * that fades can finish. Brightness is read as a share of the line's original alpha, which has to
 * be taken before the first frame.
 */
#include "Game/PathDisplay.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/WaveController.h"
#include "Game/PlayingStateMachine.h"
#include "Scenes/PathDisplayParts.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<engine::Vector2>;

/// A match scene with its two machines, a wave controller that is never set up (so its
/// portals are announced by hand) and the display as the Game scene builds it.
class PathDisplayTest : public testing::Test {
protected:
    // Some tests call this again for each case of a table. A new scene is then loaded and the
    // members point into it, while the engine and its time scale carry over.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // Without this, a repeated set-up would leave the portals of the earlier scene at the
        // front and shift the indices.
        portals.clear();
        engine.Scenes().Register("Match", [](engine::Scene& scene) {
            auto& match = scene.CreateRoot("Match");
            match.AddComponent<GameStateMachine>();
            match.AddComponent<PlayingStateMachine>();
            // Disabled: only its announcement is wanted, not its set-up of a board.
            match.AddComponent<WaveController>().SetEnabled(false);
            // The tests pick portals by index: 0 and 1 get announced, and 2, the stray, never is.
            for (const char* name : {"PortalA", "PortalB", "Stray"}) scene.CreateRoot(name).AddComponent<EnemyPortal>();
            AddPathDisplay(scene);
        });
        scene = engine.Scenes().LoadScene("Match");
        game = scene->FindObjectOfType<GameStateMachine>();
        playing = scene->FindObjectOfType<PlayingStateMachine>();
        waves = scene->FindObjectOfType<WaveController>();
        display = scene->FindObjectOfType<PathDisplay>();
        line = display->GetGameObject().GetComponent<engine::LineRenderer>();
        particles = display->GetGameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
        for (const auto& root : scene->RootObjects())
            if (auto* portal = root->GetComponent<EnemyPortal>()) portals.push_back(portal);
        // Read before any fade has touched the line; later on the alpha would no longer be the
        // full value that Share divides by.
        ownAlpha = line->StartColor().a;
        display->Initialize(*waves, *playing);
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    // The cast drops any part of a frame, so one more is added: 0.5 seconds gives 30 + 1 = 31
    // frames, never less than the time asked for.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
    /// The line's alpha as a share of its own.
    float Share() const { return line->StartColor().a / ownAlpha; }
    bool ParticlesOn() const { return particles->GetGameObject().ActiveSelf(); }
    /// Whether the texture moves over the next few frames.
    bool Scrolls() {
        const float before = line->TextureOffset();
        // The check itself moves time on by three frames, so reads that depend on the moment
        // belong before it.
        Frames(3);
        return line->TextureOffset() != before;
    }
    // Stands in for the disabled wave controller by firing its event directly.
    void Announce(std::vector<EnemyPortal*> announced) { waves->OnPortalsCreated.Invoke(announced); }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    WaveController* waves = nullptr;
    PathDisplay* display = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::ParticleEmitter* particles = nullptr;
    std::vector<EnemyPortal*> portals;
    float ownAlpha = 1;
};

// The actions are acted in turn after the game has started, and the other members say how the
// display looks once the fades are over.
struct StateCase {
    const char* name;
    std::vector<PlayingAction> actions;
    float share;
    bool particlesOn;
    bool scrolls;
};

TEST_F(PathDisplayTest, EachPlayingStateShowsOrDimsTheLine) {
    // A pause keeps the look of the state it interrupts: faint in a wave, full while preparing. It
    // only stops the scrolling.
    const StateCase cases[] = {
        {"preparing", {}, 1, true, true},
        {"a wave", {PlayingAction::Playing}, PathDisplay::FaintShare, false, false},
        {"paused in a wave", {PlayingAction::Playing, PlayingAction::Pause}, PathDisplay::FaintShare, false, false},
        {"paused while preparing", {PlayingAction::Pause}, 1, true, false},
        {"back to preparing", {PlayingAction::Playing, PlayingAction::Prepare}, 1, true, true},
    };
    for (const StateCase& c : cases) {
        SetUp();
        Frames(1);
        game->Act(GameAction::StartGame);
        for (PlayingAction action : c.actions) {
            playing->Act(action);
            // Each fade is allowed to end before the next action, so that overlapping fades play
            // no part in this table.
            Wait(PathDisplay::FadeSeconds);
        }
        // The only wait for a case without actions, whose fade comes from the start of the game.
        Wait(PathDisplay::FadeSeconds);
        EXPECT_NEAR(Share(), c.share, 1e-4) << c.name;
        EXPECT_EQ(ParticlesOn(), c.particlesOn) << c.name;
        EXPECT_EQ(Scrolls(), c.scrolls) << c.name << " (paused: the game clock stands still)";
        // A paused case leaves the time scale at 0, and the engine is shared, so the next case
        // would otherwise begin with a stopped clock.
        engine.SetTimeScale(1);
    }
}

TEST_F(PathDisplayTest, FadesRunOnUnscaledTimeSoAStoppedClockStillFinishesThem) {
    Frames(1);
    engine.SetTimeScale(0);
    game->Act(GameAction::StartGame);
    // Halfway through, the share must lie strictly between the ends, which rules out both a stuck
    // fade and a jump.
    Wait(PathDisplay::FadeSeconds / 2);
    EXPECT_GT(Share(), 0.2f);
    EXPECT_LT(Share(), 1.0f);
    Wait(PathDisplay::FadeSeconds / 2);
    EXPECT_FLOAT_EQ(Share(), 1);
    playing->Act(PlayingAction::Playing);
    Wait(PathDisplay::FadeSeconds);
    EXPECT_NEAR(Share(), PathDisplay::FaintShare, 1e-4);
}

TEST_F(PathDisplayTest, EveryEntryFadesFromItsOwnStartAndOverlappingFadesEndOnTheLater) {
    Frames(1);
    game->Act(GameAction::StartGame);
    Wait(PathDisplay::FadeSeconds);
    playing->Act(PlayingAction::Playing);
    Wait(PathDisplay::FadeSeconds);

    // Resuming a wave runs its dimming again: it jumps back to full and fades down.
    playing->Act(PlayingAction::Pause);
    // No frame runs between pause and resume, so what follows comes from entering the wave again
    // and not from time spent paused.
    playing->Act(PlayingAction::Resume);
    Frames(1);
    EXPECT_GT(Share(), 0.9f);
    Wait(PathDisplay::FadeSeconds);
    EXPECT_NEAR(Share(), PathDisplay::FaintShare, 1e-4);

    // Preparing then a wave at once: both fades write until they end, the later one last.
    playing->Act(PlayingAction::Prepare);
    Frames(1);
    EXPECT_LT(Share(), 0.1f) << "the showing starts from transparent";
    // Seven frames in all, about 0.12 seconds, separate the starts of the two fades, so the
    // dimming ends after the showing and decides the final share.
    Frames(6);
    playing->Act(PlayingAction::Playing);
    Wait(PathDisplay::FadeSeconds);
    EXPECT_NEAR(Share(), PathDisplay::FaintShare, 1e-4);
    EXPECT_FALSE(ParticlesOn());
}

TEST_F(PathDisplayTest, SwitchedOnLaterItAppliesTheStateOfThatMoment) {
    struct Case {
        const char* name;
        bool inWave;
        float share;
        bool particlesOn;
    };
    for (const Case c : {Case{"preparing", false, 1, true}, Case{"in a wave", true, PathDisplay::FaintShare, false}}) {
        SetUp();
        // Switched off before the first frame, so the display is inactive while the game starts
        // and the state changes.
        display->GetGameObject().SetActive(false);
        Frames(1);
        game->Act(GameAction::StartGame);
        if (c.inWave) playing->Act(PlayingAction::Playing);
        Wait(PathDisplay::FadeSeconds);
        // No state change follows, so the display has to take up the machine's current state by
        // itself, and it does so with a fade.
        display->GetGameObject().SetActive(true);
        Frames(1);
        EXPECT_LT(Share(), 1.0f) << c.name << ": fading, not set at once";
        Wait(PathDisplay::FadeSeconds);
        EXPECT_NEAR(Share(), c.share, 1e-4) << c.name;
        EXPECT_EQ(ParticlesOn(), c.particlesOn) << c.name;
    }
}

TEST_F(PathDisplayTest, TheLineAndItsParticlesFollowThePathReportedLastByAnAnnouncedPortal) {
    Frames(1);
    EXPECT_FALSE(particles->IsEmitting()) << "nothing rises before there is a path";
    // The display follows only portals named in an announcement; the third is left out on purpose.
    Announce({portals[0], portals[1]});
    const Points first{{0, 0}, {0, 1}, {1, 1}};
    const Points second{{2, 0}, {2, 1}};
    portals[0]->OnPathChanged.Invoke(first);
    EXPECT_EQ(line->Positions(), first);
    EXPECT_EQ(particles->EdgePoints(), first);
    EXPECT_EQ(particles->Shape(), engine::ParticleShape::Edge);
    EXPECT_TRUE(particles->IsEmitting());

    // The second path replaces the first and is not joined to it.
    portals[1]->OnPathChanged.Invoke(second);
    EXPECT_EQ(line->Positions(), second) << "all portals share the one line";
    portals[2]->OnPathChanged.Invoke(first);
    EXPECT_EQ(line->Positions(), second) << "a portal the wave controller did not place is not drawn";
}

TEST_F(PathDisplayTest, ParticlesAlongAMovedEmitterStillLieOnTheLine) {
    particles->GetGameObject().GetTransform().SetLocalPosition({1, -2});
    Announce({portals[0]});
    portals[0]->OnPathChanged.Invoke({{1, 1}, {3, 1}});
    // Edge points are relative to the emitter, so its position is subtracted: (1, 1) - (1, -2) =
    // (0, 3) and (3, 1) - (1, -2) = (2, 3).
    EXPECT_EQ(particles->EdgePoints(), (Points{{0, 3}, {2, 3}}));
}

} // namespace
