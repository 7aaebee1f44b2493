#pragma once

#include "Game/Grid/Interactable.h"
#include "UI/Game/BuildMenu.h"
#include "UI/Game/BuildMenuElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

/// Where on the screen the open build ring shows the button of `action` among those `target` offers;
/// none, with the reason recorded as a test failure, when the ring is closed or does not offer it.
inline std::optional<engine::Vector2> BuildRingButton(engine::Scene& scene, Interactable& target,
                                                      const InteractableActionBase* action) {
    auto* menu = scene.FindObjectOfType<UI::BuildMenu>();
    if (!menu || !menu->IsVisible()) {
        ADD_FAILURE() << "the build ring is not open";
        return std::nullopt;
    }
    const Interactable::Actions offered = target.Infos();
    const std::vector<BuildMenuElement*> buttons = menu->Elements();
    EXPECT_EQ(buttons.size(), offered.size());
    auto at = std::find(offered.begin(), offered.end(), action);
    const auto index = static_cast<std::size_t>(at - offered.begin());
    if (at == offered.end() || index >= buttons.size()) {
        ADD_FAILURE() << "the ring does not offer it";
        return std::nullopt;
    }
    const auto corners = buttons[index]->GetGameObject().GetComponent<engine::RectTransform>()->ScreenCorners();
    if (!corners) {
        ADD_FAILURE() << "the ring's button is not on the screen";
        return std::nullopt;
    }
    return ((*corners)[0] + (*corners)[2]) * 0.5f;
}
