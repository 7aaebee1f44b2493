/*
 * Checks that a scroll list glides its content to rest on the nearest item, stays put when that
 * item is already current, and can glide again after being switched off halfway. Each test builds
 * its own engine and list, moves the content by hand as a drag would, and runs frames to let the
 * list react.
 */
#include "UI/ScrollSnap.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 100 list whose 2000-high content hangs from its top; two items whose places
// (2300 and 2600 against the content's top) match content positions 300 and 600.
struct ListFixture {
    engine::Engine engine;
    ScrollSnap* list = nullptr;
    engine::RectTransform* content = nullptr;

    ListFixture() {
        engine.Scenes().Register("S", [&](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateRoot("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& listObject = canvas.AddChild("List");
            // Placed so that at the start the list itself (element 0) is the nearest element.
            engine::RectTransform::Of(listObject).SetAnchoredPosition({0, 2000});
            content = &engine::RectTransform::Of(listObject.AddChild("Content"));
            content->SetAnchors({0.5f, 1}, {0.5f, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({100, 2000});
            // Elements count from the list itself as 0 and the content as 1, so these items are 2
            // and 3.
            for (float y : {2300.0f, 2600.0f}) {
                engine::RectTransform& item = engine::RectTransform::Of(content->GetGameObject().AddChild("Item"));
                item.SetAnchoredPosition({0, y});
            }
            list = &listObject.AddComponent<ScrollSnap>();
            list->SetContent(content);
        });
        engine.Scenes().LoadScene("S");
    }
    ~ListFixture() { engine.Shutdown(); }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
    }
};

TEST(ScrollSnapTest, GlidesTheContentToTheNearestItem) {
    ListFixture f;
    f.Run(0.1);
    // 330 is 30 away from the first item's position and 270 from the second's, so the list must
    // choose 300.
    f.content->SetAnchoredPosition({0, 330});
    f.engine.Frame(1.0 / 60);
    EXPECT_TRUE(f.list->isSnapping);
    EXPECT_EQ(f.list->currentIndex, 2); // the list, its content, then the first item
    f.Run(2);
    EXPECT_FALSE(f.list->isSnapping);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 300);
}

// Half a second without a push: the list itself, element 0, stays nearest, so no glide starts and
// the content does not drift.
TEST(ScrollSnapTest, StaysWhereItIsWhileTheNearestItemIsTheCurrentOne) {
    ListFixture f;
    f.Run(0.5);
    EXPECT_FALSE(f.list->isSnapping);
    EXPECT_EQ(f.list->currentIndex, 0);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 0);
}

TEST(ScrollSnapTest, SnapsAgainAfterADeactivationCutAGlideShort) {
    ListFixture f;
    f.Run(0.1);
    f.content->SetAnchoredPosition({0, 330});
    f.engine.Frame(1.0 / 60);
    // Switched off one frame into the glide to 300, then on again. The later move to 630 must
    // start a new glide, to 600, so the interrupted one may not leave the list believing it is
    // still snapping.
    f.list->GetGameObject().SetActive(false);
    f.list->GetGameObject().SetActive(true);
    f.content->SetAnchoredPosition({0, 630});
    f.Run(2);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 600);
}

} // namespace
