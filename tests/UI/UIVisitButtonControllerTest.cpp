/*
 * Checks how the number of visits left reaches the label's text and color and the button's state.
 * Each case builds a fresh scene, hands the controller its saved data and its label in the
 * builder, and runs one frame before it reads the results.
 */
#include "UI/UIVisitButtonController.h"

#include "Game/VisitingSystem/VisitingSavedData.h"
#include "UI/Buttons/CustomButtonAnimation.h"

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UIVisitButtonControllerTest, TheLabelShowsTheVisitsLeftAndOnlyZeroLocksTheButton) {
    struct Case {
        int visitsLeft;
        const char* text;
        Color color;
        bool usable;
    };
    // The case of -1 separates a test for exactly zero from one for zero or less: it must stay
    // green and usable, and only 0 turns red and locks the button.
    const Case cases[] = {
        {2, "2 left", {0, 1, 0, 1}, true},
        {0, "0 left", {1, 0, 0, 1}, false},
        {-1, "-1 left", {0, 1, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitsLeft);
        // A new engine for each case, so no scene, label or button state carries over from the
        // case before.
        Engine engine;
        VisitingSavedData allowance;
        allowance.VisitsLeft = c.visitsLeft;
        Text* label = nullptr;
        CustomButtonAnimation* button = nullptr;
        engine.Scenes().Register("Menu", [&](Scene& scene) {
            GameObject& visit = scene.CreateRoot("VisitButton");
            button = &visit.AddComponent<CustomButtonAnimation>();
            label = &visit.AddChild("VisitsLeft").AddComponent<Text>();
            auto& controller = visit.AddComponent<UIVisitButtonController>();
            controller.Initialize(allowance);
            controller.SetVisitsLeftText(label);
        });
        engine.Scenes().LoadScene("Menu");
        engine.Frame(1.0 / 60);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_EQ(label->GetColor(), c.color);
        EXPECT_EQ(button->IsEnabled(), c.usable);
    }
}

} // namespace
