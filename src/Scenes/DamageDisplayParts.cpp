/*
 * Registers the template of a floating damage number and adds the world-space canvas whose
 * controller gets the damage models. The canvas is scaled from the board's cell size, so the
 * numbers keep their proportion to the cells.
 */
#include "Scenes/DamageDisplayParts.h"

#include "Data/GridSettings.h"
#include "Game/SortingLayers.h"
#include "Scenes/SceneWidgets.h"
#include "UI/InGame/DamageUI/DamageDisplayController.h"
#include "UI/InGame/DamageUI/SceneGraphicElement.h"
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"
#include "UI/Palette.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

/// Canvas units in one board cell: the number's size is designed against it.
constexpr float UnitsPerCell = 100;
// At 100 units per cell the box is 2.4 cells wide and 0.64 high, with text 0.44 of a cell in size.
constexpr engine::Vector2 NumberSize{240, 64};
constexpr float NumberFontSize = 44;

float CellSize(engine::AssetCache& assets) {
    const GridSettings* settings = assets.Get<GridSettings>("Game");
    return settings ? settings->CellSize : GridSettings{}.CellSize;
}

// The label starts empty, as the template itself has no damage value to show.
void BuildDamageNumber(GameObject& root) {
    root.SetName("DamageNumber");
    engine::RectTransform::Of(root).SetSizeDelta(NumberSize);
    SceneWidgets::AddLabel(root, "", NumberFontSize, Palette::Danger);
    root.AddComponent<UI::SceneGraphicElement>();
}

} // namespace

void RegisterDamageNumberTemplate(engine::Engine& engine) {
    engine.Templates().Register(DamageNumberTemplatePath, BuildDamageNumber);
}

GameObject& AddDamageDisplay(engine::Scene& scene, engine::AssetCache& assets) {
    GameObject& root = scene.CreateRoot("DamageDisplayController");
    engine::RectTransform::Of(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingLayer(SortingLayers::Effects);
    // A cell size of 1 gives a scale of 0.01; changing UnitsPerCell resizes every number without
    // touching its template.
    const float worldPerUnit = CellSize(assets) / UnitsPerCell;
    root.GetTransform().SetLocalScale({worldPerUnit, worldPerUnit});
    root.AddComponent<UI::DamageDisplayController>().SetElementDataHolder(
        assets.Get<UI::VisualScreenGraphicElementsHolder>(DamageModelsAssetName));
    return root;
}
