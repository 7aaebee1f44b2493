/*
 * Checks what the main menu shows for a given save, how it is laid out on different screens, and
 * how the visit search and the avatar's blinking run over time. Saves are written before the boot,
 * and the results are then read from texts, screen boxes, scenes or the save file. The layout
 * tests boot a fresh engine for each screen shape, so objects found in one round must not be used
 * in the next.
 */
#include "MainMenuTestBed.h"

#include "Framework/Save/StampText.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/schedule/Clock.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Screen points of the 720 × 1280 menu on the fixture's 720 × 1280 screen.
constexpr engine::Vector2 VisitButton{525, 1174};
constexpr engine::Vector2 SearchButton{360, 900};

class MainMenuStatusTest : public MainMenuTestBed {
protected:
    /// A profile whose daily visit check has already run today, so its visits left stand.
    void SaveVisitsLeft(int visitsLeft) {
        nlohmann::ordered_json save;
        save["VisitsLeft"] = visitsLeft;
        // The stamp comes from the engine's clock rather than the system's, so it agrees with the
        // time the game runs on. Call this before booting the menu.
        save["SavedDateTime"] = StampText::Write(engine->GetClock().Now());
        WriteData("V1/VisitingSaveData.json", save.dump());
    }
    // Unlike ActiveSelf, this is also false when a parent of the object is inactive.
    bool Shown(const std::string& page) { return Page(page).ActiveInHierarchy(); }
};

TEST_F(MainMenuStatusTest, TheMainPageShowsTheSavedChapterNightVisitsAndEssence) {
    // Saved indices count from zero while the labels count from one: chapter 1 reads as 2 and
    // night 3 as level 4.
    WriteData("V1/WaveSaver.json", R"({"SavedCapitolIndex":1,"SavedNightIndex":3})");
    WriteData("V1/InventorySystem.json", R"({"TemporaryEssence":0,"DreamEssenceCount":1250})");
    SaveVisitsLeft(1);
    BootMenu();

    EXPECT_EQ(TextOf(Page("MainPage/Status/Chapter")), "2: The Attic");
    EXPECT_EQ(TextOf(Page("MainPage/Status/Night")), "LEVEL: 4 / 5");
    EXPECT_EQ(TextOf(Page("MainPage/VisitingButton/VisitsLeft")), "1 left");
    EXPECT_EQ(TextOf(Header("EssenceHolder/Amount")), "1250");
    EXPECT_EQ(Page("MainPage/Carpet").GetComponent<engine::UIImage>()->Sprite(), "menu_carpet_attic");
    EXPECT_TRUE(Shown("MainPage/Chapter2ToyLeft"));
    EXPECT_TRUE(Shown("MainPage/Chapter2ToyRight"));
    EXPECT_FALSE(Shown("MainPage/Chapter1ToyLeft"));
    EXPECT_FALSE(Shown("MainPage/Chapter1ToyRight"));
}

TEST_F(MainMenuStatusTest, WithNoVisitsLeftTheVisitButtonOpensNothing) {
    SaveVisitsLeft(0);
    BootMenu();
    EXPECT_EQ(TextOf(Page("MainPage/VisitingButton/VisitsLeft")), "0 left");
    // Waits the full click time, so a page that did open would be seen by the next check.
    TapButton(VisitButton);
    EXPECT_EQ(ShownPage(), "MainPage");
}

/// The notch case: every page and the header keep inside the safe area; the room's picture does not.
TEST_F(MainMenuStatusTest, TheHeaderAndPagesKeepOutOfTheNotch) {
    struct Case {
        engine::SafeAreaInsets Insets;
    };
    // Without insets the page must span 0 to 1920; with them, 88 to 1852.
    for (const Case& c : {Case{{}}, Case{{.left = 0, .top = 88, .right = 0, .bottom = 68}}}) {
        SCOPED_TRACE(c.Insets.top);
        BootMenuOnScreen({1080, 1920}, c.Insets);

        const ScreenBox header = BoxOf(Find("MainMenu/SafeArea/Header"));
        const ScreenBox page = BoxOf(Page("MainPage"));
        const ScreenBox lowestButton = BoxOf(Page("MainPage/HeroesButton"));
        const ScreenBox background = BoxOf(Find("MainMenu/Background"));
        EXPECT_NEAR(header.Top, static_cast<float>(c.Insets.top), 0.5f);
        EXPECT_NEAR(page.Top, static_cast<float>(c.Insets.top), 0.5f);
        EXPECT_NEAR(page.Bottom, 1920.0f - static_cast<float>(c.Insets.bottom), 0.5f);
        EXPECT_LT(lowestButton.Bottom, 1920.0f - static_cast<float>(c.Insets.bottom));
        EXPECT_NEAR(background.Top, 0, 0.5f);
        EXPECT_NEAR(background.Bottom, 1920, 0.5f);
    }
}

/// From the header down to the last row of buttons, nothing on the main page covers what lies below
/// it, on phone shapes from a notched tall phone to a 3:4 tablet, and all of it stays on screen.
TEST_F(MainMenuStatusTest, TheMainPageStacksWithoutOverlapOnEveryScreenShape) {
    struct Case {
        engine::PixelSize Size;
        engine::SafeAreaInsets Insets;
    };
    const Case cases[] = {{{720, 1280}, {}},
                          {{900, 1200}, {}},
                          {{720, 1560}, {}},
                          {{1080, 1920}, {.left = 0, .top = 88, .right = 0, .bottom = 68}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Size.width) + "x" + std::to_string(c.Size.height));
        BootMenuOnScreen(c.Size, c.Insets);
        // Listed from top to bottom, because the loop below compares each element with the one
        // before it. No save is written, so the tutorial button stands where a returning player
        // would see the play button.
        std::vector<ScreenBox> column = {
            BoxOf(Find("MainMenu/SafeArea/Header")), BoxOf(Page("MainPage/Logo")),
            BoxOf(Page("MainPage/Tagline")),         BoxOf(Page("MainPage/Status")),
            BoxOf(Page("MainPage/TutorialButton")),  BoxOf(Page("MainPage/UpgradesButton")),
            BoxOf(Page("MainPage/HeroesButton"))};
        EXPECT_GE(column.front().Top, static_cast<float>(c.Insets.top) - 0.5f);
        EXPECT_LE(column.back().Bottom, static_cast<float>(c.Size.height - c.Insets.bottom) + 0.5f);
        // Half a pixel of tolerance lets neighbours touch: a bottom edge at 400.3 passes against a
        // top edge at 400.
        for (std::size_t i = 1; i < column.size(); ++i) {
            EXPECT_LE(column[i - 1].Bottom, column[i].Top + 0.5f) << "element " << i << " is covered by the one above";
            EXPECT_GE(column[i].Left, -0.5f);
            EXPECT_LE(column[i].Right, static_cast<float>(c.Size.width) + 0.5f);
        }
    }
}

TEST_F(MainMenuStatusTest, TheVisitingSearchLoadsTheVisitingRoomWithoutSpendingAVisit) {
    SaveVisitsLeft(2);
    BootMenu();
    TapButton(VisitButton);
    ASSERT_EQ(ShownPage(), "VisitingPage");
    EXPECT_EQ(Title(), "Visiting");

    // A plain Tap, since the caption is read without waiting for an animated click.
    Tap(SearchButton);
    EXPECT_EQ(TextOf(Page("VisitingPage/Panel/SearchButton/Caption")), "CANCEL");
    Frames(30);
    EXPECT_FALSE(TextOf(Page("VisitingPage/Panel/OpponentName")).empty()) << "names flick by while searching";

    int frames = 0;
    // Bounded to 600 frames, so a search that never ends fails the assertion below instead of
    // hanging the test.
    while (!FindScene("Visiting") && frames < 60 * 10) {
        Frames(1);
        ++frames;
    }
    ASSERT_NE(FindScene("Visiting"), nullptr) << "the search ends in the Visiting room";
    // Counting began after the 30 frames above, so the shortest run of three seconds leaves 180 -
    // 30 = 150 frames.
    EXPECT_GE(frames, 60 * 3 - 30) << "two or three seconds of search and one of the found opponent";
    EXPECT_NE(ReadData("V1/VisitingSaveData.json").find(R"("VisitsLeft":2)"), std::string::npos)
        << "a visit is only counted when it ends";
}

TEST_F(MainMenuStatusTest, LeavingTheVisitingPageCancelsTheSearch) {
    // No visits are saved here, so the test relies on a fresh profile having one left to open the
    // page.
    BootMenu();
    TapButton(VisitButton);
    Tap(SearchButton);
    // One second is less than the shortest search, so the page is left while the search still
    // runs.
    Frames(60);
    TapButton({76, 64});
    ASSERT_EQ(ShownPage(), "MainPage");
    // Longer than the longest search and the opponent's display together, about four seconds, so a
    // search that was still alive would have loaded the room by now.
    Frames(60 * 5);
    EXPECT_EQ(FindScene("Visiting"), nullptr);
    EXPECT_EQ(TextOf(Page("VisitingPage/Panel/SearchButton/Caption")), "SEARCH");
}

TEST_F(MainMenuStatusTest, ThePlayersAvatarKeepsBlinking) {
    BootMenu();
    TapButton(VisitButton);
    auto* animator = Page("VisitingPage/Panel/PlayerAvatar").GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    int blinks = 0;
    // Counts entries into states whose name begins with "blink"; searching backwards from position
    // 0 matches only at the start.
    auto subscription = animator->OnStateEntered.Add([&blinks](const std::string& state) {
        if (state.rfind("blink", 0) == 0) ++blinks;
    });
    // Each blink waits 2 to 5 s after the previous one ends.
    Frames(60 * 13);
    // Two waits of at most 5 s use 10 of the 13 seconds, which leaves 3 for the first clip to play
    // before the second blink begins.
    EXPECT_GE(blinks, 2) << "each blink clip's end schedules the next";
    // The handler holds a reference to the local counter, and the animator outlives this function,
    // so it must be detached here.
    animator->OnStateEntered.Remove(subscription);
}

} // namespace

namespace {

// Inspects the loaded controller without playing it. The blinking goes on only if each clip
// reports its end, so all four are checked for a trigger, a closing event and the way back to
// idle.
TEST_F(MainMenuStatusTest, EveryBlinkClipEndsByCallingItsEndHandlerAndReturnsToIdle) {
    BootMenu();
    const auto* blink = engine->Assets().Get<engine::AnimatorController>("Blink");
    ASSERT_NE(blink, nullptr);
    for (const char* clip : {"blink1", "blink2", "blink3", "blink4"}) {
        SCOPED_TRACE(clip);
        EXPECT_TRUE(blink->HasTrigger(clip));
        const engine::AnimatorState* state = blink->FindState(clip);
        ASSERT_NE(state, nullptr);
        // These two checks must be fatal: the lines below dereference the motion and take its last
        // event, which is undefined when either is absent.
        ASSERT_TRUE(state->Motion.has_value());
        ASSERT_FALSE(state->Motion->Events.empty());
        EXPECT_EQ(state->Motion->Events.back().Method, "AnimationEnd");
        // The event has to sit exactly at the clip's end, neither cutting the blink short nor
        // lying beyond what is played.
        EXPECT_FLOAT_EQ(state->Motion->Events.back().Time, state->Motion->Duration);
        EXPECT_EQ(state->Next, "Idle");
    }
}

} // namespace
