/*
 * Tests the ring of purchase buttons that opens around an object on the board. The test bed
 * supplies the menu, a wallet, a target and recording actions; a test opens the menu with some
 * actions, lets the opening animation run, then taps or changes the dust. Buttons are laid out and
 * priced at setup, but whether they can be afforded is first shown when the ring has finished
 * turning, so many tests wait 0.3 s before they look or tap. A press checks the action, the target
 * and the dust again before anything is spent.
 */
#include "UI/Game/BuildMenuTestBed.h"

#include "Game/GameLayers.h"
#include "UI/Palette.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using engine::Vector2;

class BuildMenuTest : public BuildMenuTestBed {
protected:
    // The pointers refer to actions made by NewAction, so the returned vector owns none of them.
    std::vector<RecordingAction*> Actions(int count, int cost = 0) {
        std::vector<RecordingAction*> made;
        for (int i = 0; i < count; ++i) made.push_back(&NewAction(cost));
        return made;
    }
    const engine::Transform& MenuTransform() const { return menu->GetGameObject().GetTransform(); }
    // Reached through the first button, so the menu must have at least one.
    engine::GameObject& Holder() const { return *Element(0).GetGameObject().Parent(); }
    // Passing true includes inactive objects, which is needed to find the price that a disabled
    // action hides.
    static engine::Text& PriceOf(const BuildMenuElement& element) {
        return *element.GetGameObject().GetComponentInChildren<engine::Text>(true);
    }
    // A button can be turned off by disabling the component or by clearing its interactable flag;
    // either one counts as not pressable.
    static bool IsPressable(const BuildMenuElement& element) {
        const engine::Button* button = element.Button();
        return button->IsEnabled() && button->Interactable();
    }
};

TEST_F(BuildMenuTest, LaysTheButtonsOutClockwiseFromTheTopOnItsRadius) {
    // Button i of n sits at the angle i * 360 / n, clockwise from the top, at x = r * sin and y =
    // r * cos. With three buttons, the second is at 120 degrees: x = 86.6, which is s, and y =
    // -50.
    const float r = 100, s = std::sqrt(3.0f) / 2 * r;
    struct Case {
        int Count;
        std::vector<Vector2> Expected;
    };
    const std::vector<Case> cases = {
        {1, {{0, r}}},
        {2, {{0, r}, {0, -r}}},
        {3, {{0, r}, {s, -r / 2}, {-s, -r / 2}}},
        {4, {{0, r}, {r, 0}, {0, -r}, {-r, 0}}},
        {5,
         {{0, r},
          {r * std::sin(1.2566371f), r * std::cos(1.2566371f)},
          {r * std::sin(2.5132741f), r * std::cos(2.5132741f)},
          {-r * std::sin(2.5132741f), r * std::cos(2.5132741f)},
          {-r * std::sin(1.2566371f), r * std::cos(1.2566371f)}}},
    };
    for (const Case& c : cases) {
        OpenOn(*toy, Actions(c.Count));
        Frame();
        ASSERT_EQ(menu->Elements().size(), static_cast<std::size_t>(c.Count));
        for (int i = 0; i < c.Count; ++i) {
            // Local positions do not change with the turning parent, so one frame is enough and
            // the animation need not finish.
            const Vector2 at = Element(i).GetGameObject().GetTransform().LocalPosition();
            EXPECT_NEAR(at.x, c.Expected[i].x, 1e-3) << c.Count << " buttons, button " << i;
            EXPECT_NEAR(at.y, c.Expected[i].y, 1e-3) << c.Count << " buttons, button " << i;
        }
    }
}

TEST_F(BuildMenuTest, OpensOverTheObjectWithNoButtonsWhenItOffersNothing) {
    OpenOn(*toy, {});
    Frame();
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_TRUE(menu->Elements().empty());
    EXPECT_EQ(MenuTransform().Position(), toy->GetGameObject().GetTransform().Position());
}

TEST_F(BuildMenuTest, ASecondSetupReplacesEveryButton) {
    OpenOn(*toy, Actions(3));
    Frame();
    // A weak handle can be asked about the old button after it is destroyed, where a plain
    // reference would dangle.
    const engine::Weak<BuildMenuElement> old = Element(0).GetWeakAs<BuildMenuElement>();
    OpenOn(*toy, Actions(1));
    Frame();
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(Holder().ChildCount(), 1u);
}

TEST_F(BuildMenuTest, TheOpeningRunsOnUnscaledTimeAndKeepsTheButtonsUpright) {
    engine.SetTimeScale(0);
    OpenOn(*toy, Actions(2));
    Frames(9); // 0.15 s: half way through
    const float turn = Holder().GetTransform().Rotation();
    EXPECT_GT(turn, 0);
    EXPECT_LT(turn, 180);
    // The holder is between 0 and 180 degrees here, so the button has to be turned back by the
    // same amount to read 0.
    EXPECT_NEAR(Element(1).GetGameObject().GetTransform().Rotation(), 0, 1e-3) << "upright while the ring turns";
    const float scale = MenuTransform().LocalScale().x;
    EXPECT_GT(scale, 0.3f);
    EXPECT_LT(scale, 1);

    // Brings the total to about 0.35 s, past the end of the opening.
    Wait(0.2);
    EXPECT_FLOAT_EQ(Holder().GetTransform().Rotation(), 0);
    EXPECT_EQ(MenuTransform().LocalScale(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(menu->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(BuildMenuTest, HidingShrinksItAtOnceEvenWhileItIsStillGrowing) {
    OpenOn(*toy, Actions(1));
    // About 0.05 s, well inside the opening. The growing must stop, or it would work against the
    // shrinking and the scale would not end at 0.
    Frames(3);
    menu->Hide();
    Wait(0.3);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(MenuTransform().LocalScale(), Vector2(0, 0));
}

TEST_F(BuildMenuTest, AffordabilityIsFirstAppliedWhenTheTurnEndsThenFollowsTheDust) {
    // One short of the first cost and equal to the second, so the two buttons test both sides of
    // the limit.
    wallet.DreamDust().SetValue(49);
    RecordingAction& dear = NewAction(50);
    RecordingAction& exact = NewAction(49);
    OpenOn(*toy, {&dear, &exact});
    Frames(3);
    EXPECT_FLOAT_EQ(AlphaOf(Element(0)), 1) << "not dimmed before the ring has turned";
    Wait(0.3);
    EXPECT_FLOAT_EQ(AlphaOf(Element(0)), BuildMenuElement::DimmedAlpha);
    EXPECT_FALSE(IsPressable(Element(0)));
    EXPECT_FLOAT_EQ(AlphaOf(Element(1)), 1) << "a stash equal to the cost pays";
    EXPECT_TRUE(IsPressable(Element(1)));

    // 49 + 1 = 50 pays for the first button. Spending 2 then leaves 48, one short of the second.
    wallet.GainDust(1);
    EXPECT_FLOAT_EQ(AlphaOf(Element(0)), 1);
    EXPECT_TRUE(IsPressable(Element(0)));
    wallet.SpendDust(2);
    EXPECT_FLOAT_EQ(AlphaOf(Element(1)), BuildMenuElement::DimmedAlpha);
}

TEST_F(BuildMenuTest, ABuyPaysBeforeTheActionRunsThenHides) {
    wallet.DreamDust().SetValue(120);
    RecordingAction& build = NewAction(50);
    OpenOn(*toy, {&build});
    Wait(0.3);
    TapButton(0);
    EXPECT_EQ(build.Activations, 1);
    // DustSeen is the wallet as the action found it: 120 - 50 = 70, so the payment came first.
    EXPECT_EQ(build.DustSeen, 70);
    EXPECT_EQ(build.LastTarget, toy);
    EXPECT_EQ(wallet.DreamDust().Value(), 70);
    EXPECT_FALSE(menu->IsVisible());
}

TEST_F(BuildMenuTest, APressShortOfDustBeforeTheTurnEndsSpendsNothingAndHides) {
    wallet.DreamDust().SetValue(49);
    RecordingAction& build = NewAction(50);
    OpenOn(*toy, {&build});
    Frames(2);
    ASSERT_TRUE(IsPressable(Element(0))) << "the first refresh comes when the ring has turned";
    // Calls the click handler directly, so the result does not depend on where the turning ring
    // has the button. The button still looks affordable, so the refusal has to come from the
    // purchase itself.
    Element(0).Button()->OnPointerClick({});
    EXPECT_EQ(build.Activations, 0);
    EXPECT_EQ(wallet.DreamDust().Value(), 49);
    EXPECT_FALSE(menu->IsVisible());
}

TEST_F(BuildMenuTest, TapsOnDisabledOrLockedButtonsSpendNothingAndLeaveTheRingOpen) {
    struct Case {
        const char* Name;
        bool Disabled;
        bool Locked;
    };
    for (const Case& c : {Case{"disabled", true, false}, Case{"locked", false, true}}) {
        // Ten times the cost, so a refusal can come only from the disabled or locked flag.
        wallet.DreamDust().SetValue(500);
        RecordingAction& action = NewAction(50);
        action.IsDisabled = c.Disabled;
        action.Locked = c.Locked;
        OpenOn(*toy, {&action});
        Wait(0.3);
        TapButton(0);
        EXPECT_EQ(action.Activations, 0) << c.Name;
        EXPECT_EQ(wallet.DreamDust().Value(), 500) << c.Name;
        EXPECT_TRUE(menu->IsVisible()) << c.Name << ": the tap landed on the ring, not on the board";
    }
}

TEST_F(BuildMenuTest, AButtonTappedAfterItsObjectIsGoneHidesTheMenuAndSpendsNothing) {
    wallet.DreamDust().SetValue(100);
    auto& doomed = scene->CreateRoot("Doomed").AddComponent<SimpleInteractable>();
    RecordingAction& build = NewAction(50);
    OpenOn(doomed, {&build});
    Wait(0.3);
    // Taken while the button is known to be in place, before its object goes.
    const Vector2 at = CentreOf(Element(0));
    bool pressed = false;
    // Proves that the tap reached the button. A tap beside the ring could also close the menu and
    // spend nothing, and the checks below would pass for the wrong reason.
    Element(0).Button()->AddListener([&] { pressed = true; });
    engine.Destroy(doomed.GetGameObject());
    Frame();
    TapScreen(at);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(build.Activations, 0);
    EXPECT_EQ(wallet.DreamDust().Value(), 100);
    EXPECT_FALSE(menu->IsVisible());
}

TEST_F(BuildMenuTest, PricesShowTheCostAndASaleShowsTheRefundInGreen) {
    // The refund comes from the target's worth and not from the sale's own cost, which is 0.
    toy->Worth = 150;
    RecordingAction& build = NewAction(40);
    RecordingAction& sell = NewAction(0, PurchaseType::REDEEM);
    RecordingAction& off = NewAction(30);
    off.IsDisabled = true;
    OpenOn(*toy, {&build, &sell, &off});
    EXPECT_EQ(PriceOf(Element(0)).GetText(), "40");
    EXPECT_EQ(PriceOf(Element(0)).GetColor(), Palette::DreamDust);
    EXPECT_EQ(PriceOf(Element(1)).GetText(), "+150");
    EXPECT_EQ(PriceOf(Element(1)).GetColor(), (engine::Color{0, 1, 0, 1}));

    // More than enough for the cost of 30, so the dimming below is due to the disabled flag.
    wallet.DreamDust().SetValue(1000);
    Wait(0.3);
    EXPECT_FALSE(PriceOf(Element(2)).GetGameObject().ActiveInHierarchy()) << "a disabled action shows no price";
    EXPECT_FLOAT_EQ(AlphaOf(Element(2)), BuildMenuElement::DimmedAlpha) << "and ignores the dust";
    EXPECT_FALSE(IsPressable(Element(2)));
}

TEST_F(BuildMenuTest, ALockedActionShowsItsLock) {
    RecordingAction& open = NewAction(0);
    RecordingAction& locked = NewAction(0);
    locked.Locked = true;
    OpenOn(*toy, {&open, &locked});
    // Looks for a direct child named "Lock". A missing child also reads as unlocked, so it is the
    // locked case that proves the child exists.
    auto lockOf = [](const BuildMenuElement& element) {
        for (const auto& child : element.GetGameObject().Children())
            if (child->Name() == "Lock") return child->ActiveSelf();
        return false;
    };
    EXPECT_FALSE(lockOf(Element(0)));
    EXPECT_TRUE(lockOf(Element(1)));
}

TEST_F(BuildMenuTest, EveryPartOfTheRingIsOnTheInteractableUILayer) {
    OpenOn(*toy, Actions(2));
    Wait(0.3);
    for (const engine::RaycastResult& hit : events.RaycastAll(CentreOf(Element(1))))
        EXPECT_EQ(hit.Object->Layer(), GameLayers::InteractableUI) << hit.Object->Name();
    // Without this check an empty hit list would let the loop above pass without testing anything.
    EXPECT_FALSE(events.RaycastAll(CentreOf(Element(1))).empty());
}

} // namespace
