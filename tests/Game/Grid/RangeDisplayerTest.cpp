/*
 * Tests the circle that shows an attacker's range: where it is placed, how it scales and fades,
 * and what hides it. The first fixture pairs a displayer with a bare collider and calls Show and
 * TryToHide directly, adding real touches for the tap on the board. The second uses the shipped
 * board with a built tower and raises the input's pointer event itself, so the choice of target
 * from a tapped object is tested apart from hit testing.
 */
#include "Game/Grid/BoardTestBed.h"
#include "Game/Grid/TowerTestBed.h"

#include "Game/Grid/RangeDisplayer.h"

#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

/// A circle sprite 2 units wide (radius 1 at scale 1) fading over 0.5 s, and an attacker whose
/// range collider of radius 3 sits 1 unit right of its object at (4, 5).
class RangeDisplayerTest : public BoardTestBed {
protected:
    void SetUp() override {
        Load([this](engine::Scene& built) {
            auto& circleObject = built.CreateRoot("Range");
            circle = &circleObject.AddComponent<engine::SpriteRenderer>();
            // With a sprite radius of 1 at scale 1, the expected scale equals the collider's
            // radius as a number: radius 3 gives scale (3, 3).
            circle->SetSize({2, 2});
            circle->SetTint({1, 1, 1, 0});
            displayer = &circleObject.AddComponent<RangeDisplayer>();
            displayer->SetFadeDuration(0.5f);
            auto& attacker = built.CreateRoot("Attacker");
            attacker.GetTransform().SetPosition({4, 5});
            range = &attacker.AddComponent<engine::CircleCollider>();
            range->SetRadius(3);
            // The offset keeps the collider's centre apart from its object's position, so a
            // displayer that ignored the offset would end up at (4, 5) and fail.
            range->SetOffset({1, 0});
        });
        Frame();
    }
    float Alpha() const { return circle->Tint().a; }
    // Counts 60 frames to the second and adds one, so a fade of the same length is surely over:
    // 0.5 s gives 30 + 1 = 31 frames.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
    // Both phases use the same finger and the same point, which makes it a tap and not a drag.
    void TapAt(engine::Vector2 world) {
        const engine::Vector2 at = ScreenOf(world);
        Touch({{0, engine::TouchPhase::Began, at}});
        Touch({{0, engine::TouchPhase::Ended, at}});
    }

    engine::SpriteRenderer* circle = nullptr;
    RangeDisplayer* displayer = nullptr;
    engine::CircleCollider* range = nullptr;
};

TEST_F(RangeDisplayerTest, ShowsTheRangeWhereItWasAndFollowsItsRadius) {
    // The centre is the attacker's (4, 5) plus the offset (1, 0), hence (5, 5).
    displayer->Show(*range);
    EXPECT_EQ(displayer->GetGameObject().GetTransform().Position(), engine::Vector2(5, 5));
    EXPECT_EQ(displayer->GetGameObject().GetTransform().LocalScale(), engine::Vector2(3, 3));
    Wait(0.5);
    // A fully shown circle stops at half opacity, so 0.5 is the end of the fade and not its
    // middle.
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);

    // Radius and position change together to show that only the radius is followed while the
    // circle is up; following the object as well would move it to (-3, 0).
    range->SetRadius(4);
    range->GetGameObject().GetTransform().SetPosition({-4, 0});
    Frames(2);
    EXPECT_EQ(displayer->GetGameObject().GetTransform().LocalScale(), engine::Vector2(4, 4));
    EXPECT_EQ(displayer->GetGameObject().GetTransform().Position(), engine::Vector2(5, 5)) << "set only when shown";
}

TEST_F(RangeDisplayerTest, FadesOnGameTimeSoAPausedMatchHoldsTheFade) {
    engine.SetTimeScale(0);
    displayer->Show(*range);
    // Twice the fade's length passes in frames, but at time scale 0 none of it counts towards the
    // fade.
    Wait(1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    engine.SetTimeScale(1);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
}

TEST_F(RangeDisplayerTest, ATapOnTheBoardOrTheDyingTargetHidesItAndAnotherColliderDoesNot) {
    // This collider sits on the same object as the target, so the displayer has to compare
    // colliders and not their owners.
    engine::CircleCollider& other = range->GetGameObject().AddComponent<engine::CircleCollider>();
    displayer->Show(*range);
    displayer->TryToHide(other);
    EXPECT_EQ(displayer->CurrentTarget(), range);
    displayer->TryToHide(*range);
    EXPECT_EQ(displayer->CurrentTarget(), nullptr);

    displayer->Show(*range);
    Wait(0.5);
    TapAt(grid->GetCellPosition({1, 1}));
    // The target is dropped at once, while the circle itself needs the fade time to vanish, hence
    // the wait before alpha is read.
    EXPECT_EQ(displayer->CurrentTarget(), nullptr);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

/// The shipped board with a fixture tower on cell (1, 1) and a circle 2 units wide.
class RangeDisplayerTowerTest : public towertest::TowerTestBed {
protected:
    void SetUp() override {
        LoadBoard([this](engine::Scene& built) {
            auto& circleObject = built.CreateRoot("Range");
            circleObject.AddComponent<engine::SpriteRenderer>().SetSize({2, 2});
            displayer = &circleObject.AddComponent<RangeDisplayer>();
        });
        // Built after the board has loaded, and then given a frame, because a new tower starts
        // only in the frame after it is built.
        tower = &BuildTower();
        Frame();
    }
    // Skips the search for what lies under the finger and tells the listeners directly what was
    // tapped; the flag says whether the tap was over an interactable's UI.
    void TapOn(IInteractable* tapped, bool overInteractableUI = false) {
        input->OnPointerDown.Invoke(tapped, {}, overInteractableUI);
    }

    RangeDisplayer* displayer = nullptr;
    BaseTower* tower = nullptr;
};

TEST_F(RangeDisplayerTowerTest, ATappedTowerShowsItsActiveAttackersRange) {
    auto* attacker = tower->GetGameObject().GetComponentInChildren<towertest::FixtureAttacker>();
    TapOn(tower);
    EXPECT_EQ(displayer->CurrentTarget(), attacker->RangeCollider());
    EXPECT_FLOAT_EQ(displayer->GetGameObject().GetTransform().LocalScale().x, towertest::FixtureRange);
    EXPECT_EQ(displayer->GetGameObject().GetTransform().Position(),
              attacker->GetGameObject().GetTransform().Position());

    // The cell would otherwise replace the target, so the flag alone is what keeps the circle in
    // place.
    TapOn(grid->GetCell(2, 1), true);
    EXPECT_EQ(displayer->CurrentTarget(), attacker->RangeCollider()) << "a tap on the ring changes nothing";
    // The tower is a child of its foundation, so this taps the object right below it, which has no
    // range to show.
    TapOn(tower->GetGameObject().Parent()->GetComponent<Foundation>());
    EXPECT_EQ(displayer->CurrentTarget(), nullptr);

    // Shown again first, so the null target at the end proves that the second tap hid it.
    TapOn(tower);
    attacker->GetGameObject().SetActive(false);
    TapOn(tower);
    EXPECT_EQ(displayer->CurrentTarget(), nullptr) << "a tower without an active attacker is like the empty board";
}

} // namespace
