/*
 * Checks how stat rows appear: which rows of a list are revealed or dimmed, how a row fades and
 * rises into place, and how a separate fade component starts and stops. Each test builds its
 * objects under the test bed's root, triggers the animation and then steps frames, comparing alpha
 * and position at chosen moments.
 */
#include "Game/ProgressTestBed.h"
#include "UI/MainMenu/StatElement.h"
#include "UI/MainMenu/StatsController.h"
#include "UI/MainMenu/UpgradeStatElementController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StatRowsTest : public progresstest::ProgressTestBed {
protected:
    /// A row: a background image on its object and its content under a canvas group below it.
    UI::StatElement& Row() {
        // The colour's alpha of 0.8 differs from both results the list can set, 1 and 0.5, so
        // either one is a visible change. StatElement is added last, when its image and content
        // exist.
        engine::GameObject& row = Root().AddChild("row");
        row.AddComponent<engine::UIImage>().SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        row.AddChild("content").AddComponent<engine::CanvasGroup>();
        return row.AddComponent<UI::StatElement>();
    }
    // Relies on the content being the first child that Row adds.
    static engine::GameObject& Content(UI::StatElement& row) { return *row.GetGameObject().Children()[0]; }
    static engine::CanvasGroup& ContentGroup(UI::StatElement& row) {
        return *Content(row).GetComponent<engine::CanvasGroup>();
    }
    static engine::Color Background(UI::StatElement& row) {
        return row.GetGameObject().GetComponent<engine::UIImage>()->GetColor();
    }
    // Counts in steps of a sixtieth of a second, so Run(0.4) makes about 24 frames. Rounding in
    // the sum can add one, so checks should not sit exactly on an animation's boundary.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }
};

TEST_F(StatRowsTest, ShowStatsShowsTheFirstHalfOneAfterAnotherAndDimsTheRest) {
    std::vector<UI::StatElement*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(&Row());
    auto& list = Root().AddComponent<UI::StatsController>();
    list.SetStatElements(rows);
    list.ShowStats();

    for (int i = 0; i < 5; ++i) {
        // Half of five rounds down to two, so rows 0 and 1 are shown and the other three dimmed.
        // This is checked before any frame: ShowStats sets it at once and leaves the blue channel
        // alone.
        const bool shown = i < 2;
        EXPECT_EQ(Content(*rows[i]).ActiveSelf(), shown) << i;
        EXPECT_FLOAT_EQ(Background(*rows[i]).a, shown ? 1.0f : 0.5f) << i;
        EXPECT_FLOAT_EQ(Background(*rows[i]).b, 0.6f) << i;
    }
    // The content is active but still transparent; the fade begins from here.
    EXPECT_FLOAT_EQ(ContentGroup(*rows[0]).Alpha(), 0);
    Run(0.4);
    // The first row has risen into place; the second waits half a second before it starts.
    EXPECT_FLOAT_EQ(ContentGroup(*rows[0]).Alpha(), 1);
    EXPECT_EQ(Content(*rows[0]).GetTransform().LocalPosition(), (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(ContentGroup(*rows[1]).Alpha(), 0);
    // Brings the total to about 0.9 seconds, past the second row's wait and its fade.
    Run(0.5);
    EXPECT_FLOAT_EQ(ContentGroup(*rows[1]).Alpha(), 1);
}

TEST_F(StatRowsTest, ARisingRowStartsTenUnitsBelowItsPlace) {
    UI::StatElement& row = Row();
    row.ShowStat(0);
    // After a single frame the row has to be still on its way, between 10 units below its place
    // and the place itself.
    Frame();
    EXPECT_LT(Content(row).GetTransform().LocalPosition().y, 0);
    EXPECT_GE(Content(row).GetTransform().LocalPosition().y, -10);
    row.HideStat();
    // Read without a frame in between, so HideStat must mark the object destroyed immediately.
    EXPECT_TRUE(row.GetGameObject().IsDestroyed());
}

TEST_F(StatRowsTest, AStatTemplateStaysTransparentUntilShownAndAHiddenFadeStopsWhereItIs) {
    engine::GameObject& row = Root().AddChild("stat");
    auto& group = row.AddComponent<engine::CanvasGroup>();
    auto& fade = row.AddComponent<UI::UpgradeStatElementController>();
    Run(1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    fade.Show(2);
    Run(0.5);
    fade.Hide();
    // Taken after Hide and required to lie strictly between 0 and 1, so Hide neither finishes the
    // fade nor resets it. Another second of frames must not move it.
    const float stopped = group.Alpha();
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 1);
    Run(1);
    EXPECT_FLOAT_EQ(group.Alpha(), stopped);
}

} // namespace
