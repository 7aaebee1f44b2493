/*
 * Follows a balance from the inventory to its label. The display is given the inventory and the
 * text while the scene is built, shows the balance by the first frame, and follows later changes.
 */
#include "UI/UiDisplayEssence.h"

#include "Game/InventorySystem.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UiDisplayEssenceTest, ShowsTheBalanceAtTheFirstFrameAndEveryChangeAfter) {
    Engine engine;
    InventorySystem wallet;
    // Set before the display exists, so it has to read the current value and cannot rely on a
    // change notification.
    wallet.DreamEssence.SetValue(1250);
    Text* amount = nullptr;
    engine.Scenes().Register("Menu", [&](Scene& scene) {
        GameObject& header = scene.CreateRoot("Essence");
        amount = &header.AddComponent<Text>();
        auto& counter = header.AddComponent<UiDisplayEssence>();
        counter.Initialize(wallet);
        counter.SetAmountText(amount);
    });
    engine.Scenes().LoadScene("Menu");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(amount->GetText(), "1250");
    wallet.DreamEssence.SetValue(0);
    // No frame runs in between, so the label must change within SetValue.
    EXPECT_EQ(amount->GetText(), "0");
}

} // namespace
