/*
 * Exercises the platform that runs without a window: tests inject touches, focus changes and quit
 * requests, then poll to see what is delivered. Injected input waits until the poll, which hands
 * it over once and also brings the reported focus up to date. The remaining tests cover the safe
 * area, drawing, and the SDL libraries that several platforms share.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"
#include "engine/render/SmallScene.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(HeadlessPlatform, StartsAsAFocusedPortraitPhoneWithNothingToSay) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.ScreenSize(), (PixelSize{720, 1280}));
    EXPECT_TRUE(platform.HasFocus());
    EXPECT_TRUE(platform.IsHeadless());
    PlatformEvents events = platform.PollEvents();
    EXPECT_TRUE(events.Touches.empty());
    EXPECT_TRUE(events.FocusChanges.empty());
    EXPECT_FALSE(events.QuitRequested);
}

TEST(HeadlessPlatform, DeliversInjectedInputOnceInOrder) {
    HeadlessPlatform platform;
    platform.InjectTouch(0, TouchPhase::Began, {10, 20});
    platform.InjectTouch(1, TouchPhase::Began, {30, 40});
    platform.InjectTouch(0, TouchPhase::Ended, {12, 22});
    platform.RequestQuit();
    PlatformEvents events = platform.PollEvents();
    EXPECT_EQ(events.Touches, (std::vector<TouchEvent>{{0, TouchPhase::Began, {10, 20}},
                                                       {1, TouchPhase::Began, {30, 40}},
                                                       {0, TouchPhase::Ended, {12, 22}}}));
    EXPECT_TRUE(events.QuitRequested);
    PlatformEvents next = platform.PollEvents();
    EXPECT_TRUE(next.Touches.empty());
    EXPECT_FALSE(next.QuitRequested);
}

TEST(HeadlessPlatform, ReportsOnlyRealFocusChangesAndFollowsThemOnPoll) {
    HeadlessPlatform platform;
    // The platform starts out focused, so this changes nothing and is not reported; nor is the
    // second loss below.
    platform.InjectFocus(true);
    platform.InjectFocus(false);
    platform.InjectFocus(false);
    EXPECT_TRUE(platform.HasFocus()) << "nothing is delivered before the poll";
    // The number in a focus change is how many touches of the same batch came before it, here
    // none.
    EXPECT_EQ(platform.PollEvents().FocusChanges, (std::vector<FocusChange>{{false, 0}}));
    EXPECT_FALSE(platform.HasFocus());
    platform.InjectFocus(true);
    platform.InjectTouch(0, TouchPhase::Began, {1, 2});
    // HasFocus still says false at this point, yet this change is reported, because it differs
    // from the gain queued before it. Repeats are judged against the previous change, not against
    // the last polled state.
    platform.InjectFocus(false);
    EXPECT_EQ(platform.PollEvents().FocusChanges, (std::vector<FocusChange>{{true, 0}, {false, 1}}))
        << "each change is placed among the touches";
    EXPECT_FALSE(platform.HasFocus());
}

TEST(HeadlessPlatform, SafeAreaIsTheScreenLessItsInsetsNeverNegative) {
    struct Case {
        PixelSize screen;
        SafeAreaInsets insets;
        Rect expected;
    };
    // Insets are listed as left, top, right, bottom: the second case leaves 2340 - 132 - 102 =
    // 2106 in height. Insets that overlap, such as 80 + 80 on a width of 100, give a size of 0,
    // and a negative inset counts as 0.
    const Case cases[] = {
        {{720, 1280}, {}, {0, 0, 720, 1280}},
        {{1080, 2340}, {0, 132, 0, 102}, {0, 132, 1080, 2106}},
        {{2340, 1080}, {132, 0, 90, 60}, {132, 0, 2118, 1020}},
        {{100, 100}, {80, 70, 80, 70}, {80, 70, 0, 0}},
        {{100, 100}, {-5, 0, 0, 0}, {0, 0, 100, 100}},
    };
    HeadlessPlatform platform;
    for (const Case& c : cases) {
        platform.SetScreenSize(c.screen);
        platform.SetSafeInsets(c.insets);
        EXPECT_EQ(platform.ScreenSize(), c.screen);
        EXPECT_EQ(platform.SafeInsets(), c.insets);
        EXPECT_EQ(platform.SafeArea(), c.expected) << c.screen.width << "x" << c.screen.height;
    }
}

TEST(HeadlessPlatform, SeveralCanLiveAndDieInAnyOrder) {
    // Taken as a baseline because other users of the libraries may exist; the checks compare
    // differences with it instead of fixed counts.
    int before = SdlLibraries::Users();
    auto first = std::make_unique<HeadlessPlatform>(PixelSize{100, 50});
    {
        HeadlessPlatform second{{100, 50}};
        EXPECT_EQ(SdlLibraries::Users(), before + 2);
    }
    // Drawn after the second platform is gone, so its shutdown must not have closed the libraries
    // this one still uses.
    first->Renderer().DrawText("still here", {0, 0, 100, 50}, {.Size = 20});
    EXPECT_TRUE(LitBounds(first->Renderer().ReadPixels(), {0, 0, 100, 50}, IsBright).has_value())
        << "text still draws after another platform shut down";
    first.reset();
    EXPECT_EQ(SdlLibraries::Users(), before);
    HeadlessPlatform again{{10, 10}};
    EXPECT_NE(again.Renderer().Fonts().Get(FontFace::Regular, 12), nullptr) << "the libraries start again";
}

TEST(HeadlessPlatform, DrawsTheSmallScene) {
    HeadlessPlatform platform;
    TextureCache sprites{platform.Renderer(), std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites"};
    DrawSmallScene(platform.Renderer(), sprites);
    platform.Present();
    // The window platform's test draws and checks the same scene with the same two helpers, so
    // both platforms are held to the same picture.
    ExpectSmallScene(platform.Renderer().ReadPixels());
}
