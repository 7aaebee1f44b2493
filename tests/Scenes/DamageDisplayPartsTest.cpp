/*
 * Runs the damage display on the shipped assets: one number is requested at a position, then
 * followed through its rise until the controller takes it out of use. `RegisterGame` comes before
 * the scene is loaded, and the test moves time on by hand, one frame of 1/60 second after another.
 */
#include "Scenes/DamageDisplayParts.h"

#include "RegisterGame.h"
#include "UI/InGame/DamageUI/DamageDisplayController.h"
#include "UI/InGame/DamageUI/SceneGraphicElement.h"
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

/// The match's damage display as the rooms build it, over the shipped assets.
TEST(DamageDisplayPartsTest, TheShippedNumbersRiseWithTheirTextAndFadeWithinTwoSeconds) {
    // Declared before the engine, the capture also sees errors from loading the assets and
    // outlives the engine.
    engine::LogCapture log;
    engine::Engine engine;
    engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
    RegisterGame(engine);
    engine.Scenes().Register("Match", [&engine](engine::Scene& scene) { AddDamageDisplay(scene, engine.Assets()); });
    engine::Scene* scene = engine.Scenes().LoadScene("Match");
    auto* controller = scene->FindObjectOfType<UI::DamageDisplayController>();
    ASSERT_NE(controller, nullptr);
    const auto* holder = engine.Assets().Get<UI::VisualScreenGraphicElementsHolder>(DamageModelsAssetName);
    ASSERT_NE(holder, nullptr);
    EXPECT_GE(holder->GetMaxCount(UI::GraphicType::DAMAGE_DEFAULT), 2);

    controller->RequestGraphicElement(engine::Vector2{1, 2}, UI::GraphicType::DAMAGE_DEFAULT, "12.5");
    ASSERT_EQ(controller->InUseElements().size(), 1u);
    engine::GameObject& number = controller->InUseElements().front()->GetGameObject();
    EXPECT_EQ(number.GetComponent<engine::Text>()->GetText(), "12.5");
    // Half a second in, the number must stand above the y of 2 it was requested at.
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    EXPECT_GT(number.GetTransform().Position().y, 2) << "the number rises";
    // These 90 frames bring the total to 120, the two seconds within which the number must leave
    // the in-use list.
    for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(controller->InUseElements().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine.Shutdown();
}

} // namespace
