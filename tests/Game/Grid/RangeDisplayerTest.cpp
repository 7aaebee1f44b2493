#include "Game/Grid/BoardTestBed.h"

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
            circle->SetSize({2, 2});
            circle->SetTint({1, 1, 1, 0});
            displayer = &circleObject.AddComponent<RangeDisplayer>();
            displayer->SetFadeDuration(0.5f);
            auto& attacker = built.CreateRoot("Attacker");
            attacker.GetTransform().SetPosition({4, 5});
            range = &attacker.AddComponent<engine::CircleCollider>();
            range->SetRadius(3);
            range->SetOffset({1, 0});
        });
        Frame();
    }
    float Alpha() const { return circle->Tint().a; }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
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
    displayer->Show(*range);
    EXPECT_EQ(displayer->GetGameObject().GetTransform().Position(), engine::Vector2(5, 5));
    EXPECT_EQ(displayer->GetGameObject().GetTransform().LocalScale(), engine::Vector2(3, 3));
    Wait(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);

    range->SetRadius(4);
    range->GetGameObject().GetTransform().SetPosition({-4, 0});
    Frames(2);
    EXPECT_EQ(displayer->GetGameObject().GetTransform().LocalScale(), engine::Vector2(4, 4));
    EXPECT_EQ(displayer->GetGameObject().GetTransform().Position(), engine::Vector2(5, 5)) << "set only when shown";
}

TEST_F(RangeDisplayerTest, FadesOnGameTimeSoAPausedMatchHoldsTheFade) {
    engine.SetTimeScale(0);
    displayer->Show(*range);
    Wait(1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    engine.SetTimeScale(1);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
}

TEST_F(RangeDisplayerTest, ATapOnTheBoardOrTheDyingTargetHidesItAndAnotherColliderDoesNot) {
    engine::CircleCollider& other = range->GetGameObject().AddComponent<engine::CircleCollider>();
    displayer->Show(*range);
    displayer->TryToHide(other);
    EXPECT_EQ(displayer->CurrentTarget(), range);
    displayer->TryToHide(*range);
    EXPECT_EQ(displayer->CurrentTarget(), nullptr);

    displayer->Show(*range);
    Wait(0.5);
    TapAt(grid->GetCellPosition({1, 1}));
    EXPECT_EQ(displayer->CurrentTarget(), nullptr);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

} // namespace
