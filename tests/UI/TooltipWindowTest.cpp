/*
 * Follows one tooltip window through hiding, showing and closing. The scene builder makes the
 * button and both texts first and hands them to the window, and the test then drives it through
 * Setup and the button's event.
 */
#include "UI/TooltipWindow.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TooltipWindowTest, HidesAtTheStartShowsBothTextsAndClosesOnItsButton) {
    engine::Engine engine;
    TooltipWindow* window = nullptr;
    engine::Button* close = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine.Scenes().Register("S", [&](engine::Scene& scene) {
        engine::GameObject& object = scene.CreateRoot("Tooltip");
        close = &object.AddChild("Close").AddComponent<engine::Button>();
        title = &object.AddChild("Title").AddComponent<engine::Text>();
        description = &object.AddChild("Description").AddComponent<engine::Text>();
        window = &object.AddComponent<TooltipWindow>();
        window->SetReferences(close, title, description);
    });
    engine.Scenes().LoadScene("S");
    engine::GameObject& object = window->GetGameObject();
    // The builder leaves the object active, so the window itself must have hidden it during the
    // load.
    EXPECT_FALSE(object.ActiveSelf());

    window->Setup("Frost", "Slows enemies in range", 120);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(title->GetText(), "Frost");
    EXPECT_EQ(description->GetText(), "Slows enemies in range");

    // Raises the button's event directly, without a pointer or a frame, so the window has to close
    // within the call.
    close->OnClick.Invoke();
    EXPECT_FALSE(object.ActiveSelf());
    engine.Shutdown();
}

} // namespace
