/*
 * Builds the loading screen from the root down: canvas, group and controller first, then the
 * background, title, bar and label as children. The controller is added early but gets its
 * references last, once the LoadingBarFill and the parts it drives exist. Progress display thus
 * belongs to the bar's component, while the controller holds that component and the canvas group.
 */
#include "Scenes/LoadingScreenTemplate.h"

#include "Scenes/SceneWidgets.h"
#include "UI/LoadingBarFill.h"
#include "UI/LoadingScreenController.h"
#include "UI/Palette.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace {

/// Above every room's canvas and every menu overlay.
constexpr int LoadingScreenSortingOrder = 1000;

} // namespace

void BuildLoadingScreen(engine::GameObject& root) {
    using namespace SceneWidgets;
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>().SetSortingOrder(LoadingScreenSortingOrder);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(true);
    auto& controller = root.AddComponent<LoadingScreenController>();

    // The background is a raycast target over the whole screen: it takes every touch.
    auto& background = AddStretched(root, "Background").AddComponent<engine::UIImage>();
    background.SetColor(Palette::NightBackground);
    // Square corners let the background cover the screen right into its corners.
    background.SetCornerRadius(0);

    AddPicture(AddCentered(root, "Title", {560, 166}, {0, 170}), "ui_title_nightgate");

    engine::GameObject& bar = AddCentered(root, "LoadingBar", {512, 48}, {0, -160});
    AddPicture(bar, "ui_loading_bar_back");
    auto& fill = AddPicture(AddStretched(bar, "Fill"), "ui_loading_bar_fill");
    // The fill image is stretched over the whole bar and uncovered from the left, so its size
    // stays fixed as progress grows.
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    auto& label = AddLabel(AddCentered(root, "Label", {512, 56}, {0, -230}), "LOADING 0 %", 34, Palette::Text);

    auto& loadingBar = bar.AddComponent<LoadingBarFill>();
    loadingBar.SetReferences(fill, &label);
    controller.SetReferences(loadingBar, group);
}
