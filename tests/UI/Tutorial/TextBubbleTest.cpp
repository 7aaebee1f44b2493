/*
 * Checks the bubble's life frame by frame: it starts hidden, grows, types its text, and shrinks
 * when hidden. The fixture wires the bubble while its object is inactive and then activates it,
 * which brings the first hide announcement. Setup stores what to show and Show starts the growth,
 * so the tests call them in that order. Each test then counts quarter-second frames and compares
 * the label, the size, the dismiss button and the shared `hides` counter.
 */
#include "UI/Tutorial/TextBubble.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

/// Frames of a quarter second: growth (1 s) takes four, and with a typing speed of a quarter
/// second each frame types one UTF-16 unit. Binary fractions keep the clocks exact.
constexpr double Quarter = 0.25;

/// The bubble on the fixture's overlay canvas with its label and dismiss button, wired while
/// inactive as a scene builder wires it, with the game paused (time scale 0) throughout.
class TextBubbleTest : public UiFixture {
protected:
    TextBubbleTest() {
        GameObject& object = Element(*canvasObject, "Bubble");
        object.SetActive(false);
        label = &Element(object, "Label").AddComponent<Text>();
        GameObject& buttonObject = Element(object, "Dismiss");
        button = &buttonObject.AddComponent<Button>();
        bubble = &object.AddComponent<TextBubble>();
        bubble->SetReferences(button, label);
        bubble->SetTypingSpeed(Quarter);
        // Added before the object is activated, because the bubble announces its first hide on
        // activation. Every later expected count therefore starts from 1.
        bubble->OnHide().Add([this] { ++hides; });
        object.SetActive(true);
        // Stops scaled time, so a bubble that grew or typed on scaled time would stand still and
        // fail the tests.
        engine.SetTimeScale(0);
    }
    /// Runs `count` quarter-second frames and returns the label after each.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i) {
            engine.Frame(Quarter);
            labels.push_back(label->GetText());
        }
        return labels;
    }
    Vector2 Size() const { return RectOf(bubble->GetGameObject()).Size(); }
    bool ButtonShown() const { return button->GetGameObject().ActiveSelf(); }
    void SetupAndShow(const std::string& text, bool showButton = true) {
        bubble->Setup(400, 200, text, {10, 20}, TextBubbleAnchors::BOTTOM_MIDDLE, showButton);
        bubble->Show();
    }

    Text* label = nullptr;
    Button* button = nullptr;
    TextBubble* bubble = nullptr;
    int hides = 0;
};

TEST_F(TextBubbleTest, StartsHiddenHavingAnnouncedItOnce) {
    EXPECT_EQ(hides, 1);
    EXPECT_FLOAT_EQ(Size().x, 0);
    EXPECT_FLOAT_EQ(Size().y, 0);
}

TEST_F(TextBubbleTest, SetupPlacesTheFrameByItsAnchor) {
    struct Case {
        TextBubbleAnchors Anchor;
        Vector2 Pivot;
    };
    // The pivot is given in fractions of the frame, so {0.5, 0} is the middle of the bottom edge.
    // The position stays {10, 20} for each anchor; only the pivot changes.
    for (const Case& c :
         {Case{TextBubbleAnchors::BOTTOM_LEFT, {0, 0}}, Case{TextBubbleAnchors::BOTTOM_MIDDLE, {0.5f, 0}},
          Case{TextBubbleAnchors::BOTTOM_RIGHT, {1, 0}}, Case{TextBubbleAnchors::UP_MIDDLE, {0.5f, 1}},
          Case{TextBubbleAnchors::UP_RIGHT, {1, 1}}}) {
        bubble->Setup(400, 200, "Hi", {10, 20}, c.Anchor, true);
        EXPECT_EQ(RectOf(bubble->GetGameObject()).Pivot(), c.Pivot) << static_cast<int>(c.Anchor);
        EXPECT_EQ(RectOf(bubble->GetGameObject()).AnchoredPosition(), (Vector2{10, 20}));
    }
    // The button was asked for and a text was given, but both wait for Show.
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(TextBubbleTest, GrowsOnRealTimeThenTypesOneUnitPerWait) {
    SetupAndShow("Hi!");
    Frames(2);
    // Two frames are 0.5 s, half the growth. The eased share is 1 - (1 - 0.5)^2 = 0.75, so the
    // width is 300 instead of the 200 of a linear growth.
    EXPECT_FLOAT_EQ(Size().x, 400 * (1 - 0.25f)) << "halfway through an ease-out growth";
    EXPECT_FALSE(ButtonShown());
    // The growth ends in the fourth frame; the first character shows at once.
    EXPECT_THAT(Frames(2), ElementsAre("", "H"));
    EXPECT_EQ(Size(), (Vector2{400, 200}));
    EXPECT_TRUE(ButtonShown());
    // The fifth and sixth frames add the last two characters. The seventh changes nothing in the
    // label but uses up the wait after the "!".
    EXPECT_THAT(Frames(3), ElementsAre("Hi", "Hi!", "Hi!"));
    EXPECT_FALSE(bubble->IsTyping()) << "done after the wait that follows the last unit";
}

TEST_F(TextBubbleTest, ACharacterBeyondTheBasicPlaneTakesTwoStepsAndShowsOnlyWhole) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x99 escape.
    SetupAndShow("a\xF0\x9F\x8C\x99"
                 "b"); // a, a crescent moon (two UTF-16 units), b
    // Three frames of growth show nothing and the fourth shows "a". The fifth reaches only the
    // first half of the moon's surrogate pair, so the label stays at "a"; the sixth completes the
    // moon and the seventh adds "b".
    EXPECT_THAT(Frames(7), ElementsAre("", "", "", "a", "a", "a\xF0\x9F\x8C\x99",
                                       "a\xF0\x9F\x8C\x99"
                                       "b"));
    Frames(1);
    EXPECT_FALSE(bubble->IsTyping()) << "four units, four waits";
}

TEST_F(TextBubbleTest, HidingWhileTypingStopsItAndShrinksAway) {
    SetupAndShow("Sleep tight");
    // Four frames of growth and one of typing, so the bubble has full size and part of its text
    // when it is hidden.
    Frames(5);
    bubble->Hide(false);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(ButtonShown());
    // The text is gone at once but the shrinking takes four frames. The hide is announced only at
    // its end, so the count stays at 1 for three frames and becomes 2 in the fourth.
    EXPECT_THAT(Frames(3), ElementsAre("", "", ""));
    EXPECT_EQ(hides, 1);
    Frames(1);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(Size(), (Vector2{0, 0}));
}

TEST_F(TextBubbleTest, AnInstantHideWhileGrowingEndsEverythingAtOnce) {
    SetupAndShow("Hello");
    Frames(2);
    bubble->Hide(true);
    // No frame has run since Hide(true), so the announcement and the zero size must come within
    // the call.
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(Size(), (Vector2{0, 0}));
    // Four frames would have been enough to finish the growth and show the first character, so
    // this proves that the instant hide cancelled both.
    EXPECT_THAT(Frames(4), ElementsAre("", "", "", ""));
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Size(), (Vector2{0, 0}));
}

TEST_F(TextBubbleTest, AnAnimatedHideOfAHiddenBubbleShrinksFromFullSizeAndAnnouncesAgain) {
    bubble->Setup(400, 200, "", {0, 0}, TextBubbleAnchors::UP_MIDDLE, false);
    bubble->Hide(false);
    Frames(1);
    // The bubble had size zero before Hide. A width above 200 after one frame shows that the
    // shrinking starts from the 400 given to Setup and not from the current size.
    EXPECT_GT(Size().x, 200);
    Frames(3);
    EXPECT_EQ(hides, 2);
}

TEST_F(TextBubbleTest, TheDismissButtonHidesTheBubbleAndAnEmptyTextStillOffersIt) {
    SetupAndShow("");
    Frames(4);
    EXPECT_EQ(label->GetText(), "");
    // There is no character to wait for, so the button appears as soon as the growth ends in the
    // fourth frame.
    EXPECT_TRUE(ButtonShown());
    button->OnClick.Invoke();
    Frames(4);
    EXPECT_EQ(hides, 2);
}

TEST_F(TextBubbleTest, WithoutButtonTheBubbleOnlyTypes) {
    SetupAndShow("Zzz", false);
    // The fourth frame types the first character and the fifth the second, just as with a button.
    Frames(5);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(label->GetText(), "Zz");
}

} // namespace
