/*
 * Drives a hero spawned in a running match scene with taps and nearby enemies, and checks four
 * things that must agree: the hero's state, the match's interaction mode, the clip with its
 * mirroring, and the selection mark. Orders go in through TapAt, so they pass the camera and the
 * input manager, while RunFor and RunUntil let walks and attacks play out. Tests that loop over
 * cases destroy what they spawned and run a frame before the next case, since all cases share one
 * scene.
 */
#include "HeroTestBed.h"

#include "Scenes/HeroTemplates.h"

#include "engine/physics/CircleCollider.h"

#include <cmath>

namespace {

using Mode = MainGameInteractionManager::MainInteractionStates;
using State = BaseHero::HeroStates;

class BaseHeroTest : public HeroTestBed {};

TEST_F(BaseHeroTest, StartsIdleFacingAwayAndATapOnItTogglesTheSelection) {
    BaseHero& hero = Spawn(PillowguardTemplatePath);
    EXPECT_EQ(hero.State(), State::IDLE);
    EXPECT_EQ(Clip(hero), "IdleBack");
    EXPECT_EQ(Mode(), Mode::DEFAULT);
    EXPECT_FALSE(Mark(hero).ActiveSelf());

    // The tap lands on the hero's own body, so it selects instead of giving a walk order.
    // Selecting also disables the attacker, and the second tap must undo all of it.
    TapAt(WorldOf(hero));
    EXPECT_EQ(hero.State(), State::SELECTED);
    EXPECT_EQ(Mode(), Mode::HERO_SELECTED);
    EXPECT_TRUE(Mark(hero).ActiveSelf());
    EXPECT_EQ(Mark(hero).GetTransform().LocalPosition(), engine::Vector2(0, 1));
    EXPECT_TRUE(Attacker(hero).AttackDisabled());
    EXPECT_EQ(rangeDisplayer->CurrentTarget(), hero.RangeCollider()) << "the tap shows the hero's range";

    TapAt(WorldOf(hero));
    EXPECT_EQ(hero.State(), State::IDLE);
    EXPECT_EQ(Mode(), Mode::DEFAULT);
    EXPECT_FALSE(Mark(hero).ActiveSelf());
    EXPECT_FALSE(Attacker(hero).AttackDisabled());
}

TEST_F(BaseHeroTest, ATapElsewhereWhileSelectedWalksThereClampedToTheBoardAtOneUnitASecond) {
    const auto [min, max] = board->GridBounds();
    struct Case {
        engine::Vector2 TapOffset;
        /// Which corner of the box (or the tapped point itself, when inside) the walk ends at.
        bool ClampX, ClampY;
        const char* Clip;
        float ScaleX;
    };
    // Offsets of 100 overshoot the board on both axes, so the first walk ends at (max.x, min.y)
    // and the second at (min.x, max.y). The last two cases end exactly at the tapped point.
    const Case cases[] = {
        {{100, -100}, true, true, "Walk", -1},    // below and right: front clip, mirrored
        {{-100, 100}, true, true, "WalkBack", 1}, // above and left: back clip, unmirrored
        {{0, 2}, false, false, "WalkBack", -1},   // straight up
        {{-1, 0}, false, false, "WalkBack", 1},   // level: the back clip
    };
    for (const Case& c : cases) {
        BaseHero& hero = Spawn(StarlingTemplatePath);
        // Read before any tap, because the hero leaves this spot as soon as the second tap lands.
        const engine::Vector2 start = WorldOf(hero);
        const engine::Vector2 tap = start + c.TapOffset;
        const engine::Vector2 target{c.ClampX ? std::clamp(tap.x, min.x, max.x) : tap.x,
                                     c.ClampY ? std::clamp(tap.y, min.y, max.y) : tap.y};
        // Two taps make one order: the first selects the hero, and only then does a tap elsewhere
        // count as a destination.
        TapAt(WorldOf(hero));
        TapAt(tap);
        SCOPED_TRACE(c.Clip);
        EXPECT_EQ(hero.State(), State::MOVE);
        EXPECT_EQ(Mode(), Mode::WAIT_A_TURN);
        EXPECT_NEAR(hero.LastTapPosition().Position.x, target.x, 1e-3);
        EXPECT_NEAR(hero.LastTapPosition().Position.y, target.y, 1e-3);
        EXPECT_EQ(Clip(hero), c.Clip);
        EXPECT_EQ(HolderScaleX(hero), c.ScaleX);
        EXPECT_TRUE(Attacker(hero).AttackDisabled());

        const engine::Vector2 before = WorldOf(hero);
        // The shortest walk in the table is one unit, so half a second leaves every case still
        // under way. The tolerance of 0.05 allows for the frames around the measurement.
        RunFor(0.5);
        EXPECT_NEAR(engine::Vector2::Distance(before, WorldOf(hero)), 0.5, 0.05) << "one unit a second";
        // This is the world position: the mark is a child of the hero, yet it has to stay at the
        // destination while its parent moves.
        EXPECT_NEAR(Mark(hero).GetTransform().Position().x, target.x, 1e-3) << "the mark waits at the end";
        EXPECT_NEAR(Mark(hero).GetTransform().Position().y, target.y, 1e-3);

        const double walk = engine::Vector2::Distance(start, target);
        // Runs the full walking time on top of the half second already spent, so the hero has
        // surely arrived: a walk of 2 units gets 2.5 seconds.
        RunFor(walk);
        EXPECT_NEAR(WorldOf(hero).x, target.x, 1e-3);
        EXPECT_NEAR(WorldOf(hero).y, target.y, 1e-3);
        EXPECT_EQ(hero.State(), State::IDLE);
        EXPECT_EQ(Mode(), Mode::DEFAULT);
        EXPECT_FLOAT_EQ(hero.WorldZ(), -2) << "a tapped point adds no depth";
        engine.Destroy(hero.GetGameObject());
        Frame();
    }
}

TEST_F(BaseHeroTest, AWalkStandsStillWhilePausedAndATapOnTheHeroStopsItWhereItIs) {
    BaseHero& hero = Spawn(StarlingTemplatePath);
    TapAt(WorldOf(hero));
    // A walk of 3 units has about 2.5 left after half a second, so the hero would still be moving
    // in every later check if nothing held it.
    TapAt(WorldOf(hero) + engine::Vector2{0, 3});
    RunFor(0.5);
    const engine::Vector2 paused = WorldOf(hero);
    engine.SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(WorldOf(hero), paused) << "a paused match holds the walk";
    engine.SetTimeScale(1);
    // The pick is a point query on the body, which walked on while the finger went down.
    TapAt(WorldOf(hero));
    // Read after the tap, not taken from the paused position, because the hero moves on during the
    // frames of the tap itself.
    const engine::Vector2 stopped = WorldOf(hero);
    RunFor(1);
    EXPECT_EQ(WorldOf(hero), stopped);
    EXPECT_EQ(hero.State(), State::SELECTED);
    EXPECT_EQ(Mode(), Mode::HERO_SELECTED);
    // The mark returns from the walk's destination to its place above the hero.
    EXPECT_EQ(Mark(hero).GetTransform().LocalPosition(), engine::Vector2(0, 1));
}

TEST_F(BaseHeroTest, AfterAnAttackItWalksToItsFirstTargetUnlessItMayNotMoveOrTheTargetIsGone) {
    struct Case {
        const char* Name;
        bool DontMove;
        bool TargetDies;
        State After;
    };
    const Case cases[] = {
        {"walks to the target", false, false, State::MOVE},
        {"may not move", true, false, State::IDLE},
        {"target gone", false, true, State::IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BaseHero& hero = Spawn(PillowguardTemplatePath);
        AwayFromTheGate(hero);
        hero.SetDontMove(c.DontMove);
        // Below and to the left: the front attack clip, unmirrored.
        Enemy& enemy = PlaceNear(hero, {-0.4f, -0.3f});
        // Copied while the enemy surely exists, since one case destroys it before the walk is
        // checked.
        const engine::Vector2 enemyAt = enemy.GetGameObject().GetTransform().Position();
        ASSERT_TRUE(RunUntil([&] { return hero.State() == State::ATTACK; }, 3));
        EXPECT_EQ(Clip(hero), "Attack");
        EXPECT_EQ(HolderScaleX(hero), 1);
        EXPECT_EQ(Mode(), Mode::DEFAULT) << "an attack leaves the mode";
        EXPECT_LT(enemy.CurrentHealth(), enemy.MaxHealth()) << "the melee hit landed";
        // Destroyed after the hit but before the attack ends, so the hero finishes an attack whose
        // target no longer exists.
        if (c.TargetDies) engine.Destroy(enemy.GetGameObject());

        ASSERT_TRUE(RunUntil([&] { return hero.State() != State::ATTACK; }, 3));
        EXPECT_EQ(hero.State(), c.After);
        if (c.After == State::MOVE) {
            EXPECT_EQ(hero.LastTapPosition().Position, enemyAt);
            EXPECT_EQ(Mode(), Mode::WAIT_A_TURN);
        }
        engine.Destroy(hero.GetGameObject());
        // In the case where the target dies, the enemy is already destroyed, so its reference must
        // not be used again.
        if (!c.TargetDies) engine.Destroy(enemy.GetGameObject());
        Frame();
    }
}

TEST_F(BaseHeroTest, AShotAlreadyWaitingWhenTheHeroIsSelectedStillFiresAndDropsTheSelection) {
    BaseHero& hero = Spawn(PillowguardTemplatePath);
    AwayFromTheGate(hero);
    bool waiting = false;
    // The attacker raises this before the hero enters ATTACK, which leaves a gap in which the hero
    // can still be selected.
    Attacker(hero).AttackAnimationStarted.Subscribe(hero, [&] { waiting = true; });
    PlaceNear(hero, {0.3f, 0.3f});
    ASSERT_TRUE(RunUntil([&] { return waiting; }, 3));
    TapAt(WorldOf(hero));
    ASSERT_EQ(hero.State(), State::SELECTED);

    // Selection disables further attacks but doesn't cancel the one already started, so ATTACK
    // still has to follow.
    ASSERT_TRUE(RunUntil([&] { return hero.State() == State::ATTACK; }, 1));
    EXPECT_EQ(Mode(), Mode::HERO_SELECTED) << "the attack leaves the mode as it was";
    EXPECT_EQ(Clip(hero), "AttackBack");
    EXPECT_EQ(HolderScaleX(hero), -1);
    ASSERT_TRUE(RunUntil([&] { return hero.State() != State::ATTACK; }, 3));
    // The hero goes on to its target as after any other attack and doesn't return to SELECTED.
    // Only now does the mode change.
    EXPECT_EQ(hero.State(), State::MOVE);
    EXPECT_EQ(Mode(), Mode::WAIT_A_TURN);
}

} // namespace
