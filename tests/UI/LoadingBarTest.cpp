/*
 * Builds a holder with a bar and a label, loads it as a scene, and checks how a percentage becomes
 * the bar's right inset and the label's text. The scene builder fills the local pointers, so they
 * are usable only after LoadScene.
 */
#include "UI/LoadingBar.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadingBarTest, TheBarsRightEdgeMovesFromTheMaximumToTheMinimumInset) {
    engine::Engine engine;
    engine::RectTransform* barRect = nullptr;
    engine::Text* label = nullptr;
    LoadingBar* loadingBar = nullptr;
    // Built as a scene, so the references are in place before the bar's creation step.
    engine.Scenes().Register("S", [&](engine::Scene& scene) {
        engine::GameObject& holder = scene.CreateRoot("Holder");
        engine::RectTransform::Of(holder);
        barRect = &engine::RectTransform::Of(holder.AddChild("Bar"));
        // With the anchors stretched over the parent, the offsets act as insets: -6 ends six units
        // short of the right edge.
        barRect->SetAnchors({0, 0}, {1, 1});
        label = &holder.AddChild("Label").AddComponent<engine::Text>();
        loadingBar = &holder.AddComponent<LoadingBar>();
        loadingBar->SetReferences(*barRect, label);
    });
    engine.Scenes().LoadScene("S");
    auto& rect = *barRect;
    auto& text = *label;
    auto& bar = *loadingBar;
    EXPECT_EQ(rect.OffsetMax(), engine::Vector2(-1200, -6)); // created at 0 percent
    EXPECT_EQ(text.GetText(), "0.00 %");

    struct Case {
        float Percent;
        float Right;
        const char* Text;
    };
    // The inset is linear between its limits: at 50 percent, -1200 + 0.5 * 1194 = -603. Outside 0
    // to 100 it stops at a limit, while the label prints the number as given.
    for (const Case& c : {Case{-10, -1200, "-10.00 %"}, Case{50, -603, "50.00 %"}, Case{100, -6, "100.00 %"},
                          Case{150, -6, "150.00 %"}}) {
        bar.SetLoadingBarPercent(c.Percent);
        EXPECT_FLOAT_EQ(rect.OffsetMax().x, c.Right) << c.Percent;
        EXPECT_FLOAT_EQ(rect.OffsetMax().y, -6) << c.Percent;
        EXPECT_EQ(text.GetText(), c.Text) << c.Percent;
    }
    engine.Shutdown();
}

} // namespace
