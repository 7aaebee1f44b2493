#include "UI/HandController.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr double FrameTime = 1.0 / 60;

/// The hand on the fixture's overlay canvas, seen by a camera of orthographic size 5 at the origin
/// (128 pixels per world unit on 720 × 1280).
class HandControllerTest : public UiFixture {
protected:
    HandControllerTest() {
        scene->CreateRoot("Camera").AddComponent<Camera>();
        // Wired while inactive, as a scene builder wires it, so that its creation step sees the group.
        GameObject& object =
            Element(*canvasObject, "Hand", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {100, 100}, {0, 0}});
        object.SetActive(false);
        group = &object.AddComponent<CanvasGroup>();
        hand = &object.AddComponent<HandController>();
        hand->SetReferences(group, nullptr);
        object.SetActive(true);
        engine.SetTimeScale(0);
    }
    /// Real time in frames of 1/60 s; the game stays paused.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FrameTime);
    }

    CanvasGroup* group = nullptr;
    HandController* hand = nullptr;
};

TEST_F(HandControllerTest, StartsHiddenAndFadesInOnRealTime) {
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    hand->Show();
    Frames(6);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 1);
    Frames(6);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(HandControllerTest, AShowHalfwayThroughAHideStartsFromNothing) {
    hand->Show();
    Frames(12);
    hand->Hide();
    Frames(6);
    hand->Show();
    Frames(1);
    EXPECT_LT(group->Alpha(), 0.2f);
    Frames(12);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(HandControllerTest, AWorldPointPutsTheHandOverIt) {
    hand->WorldUpdatePosition({1, 2}); // screen (488, 384), canvas (128, 256)
    EXPECT_FLOAT_EQ(RectOf(hand->GetGameObject()).AnchoredPosition().x, 128);
    EXPECT_FLOAT_EQ(RectOf(hand->GetGameObject()).AnchoredPosition().y, 256);
    hand->UpdatePosition({-40, 60});
    EXPECT_FLOAT_EQ(RectOf(hand->GetGameObject()).AnchoredPosition().y, 60);
}

} // namespace
