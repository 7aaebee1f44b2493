#include "Scenes/BoardTemplates.h"

#include "Data/GateSettings.h"
#include "Data/GridSettings.h"
#include "Game/GameLayers.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/RandomFoundationSprite.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

namespace {

/// Draw orders on the board: the rug below everything, then cells, then what stands on them.
constexpr int CellSortingOrder = 1;
constexpr int FoundationSortingOrder = 2;
/// Collider depths: a foundation is picked before the cell under it (lower is nearer the viewer).
constexpr float CellDepth = 0;
constexpr float FoundationDepth = -1;
/// The gate's pictures are two units wide; this makes the door a little wider than a cell.
constexpr float DoorScale = 0.6f;
/// How far below the gate cell's centre every enemy path ends.
constexpr float PathEndDrop = 0.25f;

template <class Action> Interactable::Actions ActionsOf(engine::AssetCache& assets, const char* name) {
    if (Action* action = assets.Get<Action>(name)) return {action};
    return {};
}

void AddBoardCollider(engine::GameObject& root, float depth) {
    root.SetLayer(GameLayers::Board);
    root.AddComponent<engine::BoxCollider>().SetDepth(depth);
}

} // namespace

void BuildCellTemplate(engine::GameObject& root, engine::AssetCache& assets) {
    root.SetName("Cell");
    root.AddComponent<Cell>().SetInfos(ActionsOf<BuildFoundationInteractableAction>(assets, "BuildFoundation"));
    AddBoardCollider(root, CellDepth);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite("board_cell");
    // Faint, so the rug shows through and the grid only hints where a tap lands.
    sprite.SetTint({1, 1, 1, 0.35f});
    sprite.SetSortingOrder(CellSortingOrder);
}

void BuildFoundationTemplate(engine::GameObject& root, engine::AssetCache& assets) {
    root.SetName("Foundation");
    Interactable::Actions actions;
    for (const char* build : {"BuildBallista", "BuildTeddy", "BuildPlasma"})
        for (InteractableActionBase* action : ActionsOf<BuildTowerInteractableAction>(assets, build))
            actions.push_back(action);
    for (InteractableActionBase* action : ActionsOf<DestroyInteractableAction>(assets, "Destroy"))
        actions.push_back(action);
    root.AddComponent<Foundation>().SetInfos(std::move(actions));
    AddBoardCollider(root, FoundationDepth);
    root.AddComponent<engine::SpriteRenderer>().SetSortingOrder(FoundationSortingOrder);
    root.AddComponent<RandomFoundationSprite>().SetSprites({"foundation_a", "foundation_b", "foundation_c"});
}

engine::GameObject& AddGate(engine::GameObject& parent, engine::AssetCache& assets) {
    GridSettings board;
    if (const GridSettings* settings = assets.Get<GridSettings>("Game")) board = *settings;
    else engine::Log::Error("The gate is placed for a default board: the \"Game\" board settings are missing");

    engine::GameObject& object = parent.AddChild("Gate");
    // The gate cell's centre in the board's parent's space: the columns are centred on it and
    // row 0 starts at its origin.
    const float size = board.CellSize;
    const float gateColumn = static_cast<float>(board.Columns / 2);
    object.GetTransform().SetLocalPosition({(gateColumn + 0.5f) * size - board.Columns * size / 2, size / 2});
    object.SetLayer(GameLayers::Gate);

    // The door stands on the board's bottom edge and is about a cell wide, so it covers the gate
    // cell and hides none of the cells a player builds on.
    engine::GameObject& door = object.AddChild("Door");
    door.GetTransform().SetLocalPosition({0, -size / 2});
    door.GetTransform().SetLocalScale({DoorScale * size, DoorScale * size});
    auto& animation = door.AddComponent<engine::ClipPlayer>();
    animation.SetAnimationSet(assets.Get<engine::AnimationSet>("Gate"));
    animation.SetSortingOrder(FoundationSortingOrder);

    auto& gate = object.AddComponent<Gate>();
    if (const GateSettings* settings = assets.Get<GateSettings>("Game")) gate.SetMaxHealth(settings->MaxHealth);
    else engine::Log::Error("The gate keeps its default health: the \"Game\" gate settings are missing");
    gate.SetAnimation(&animation);

    // Enemies walk to a point a little below the gate cell's centre; the trigger is centred there
    // and a cell wide, so every path's end lies well inside it.
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({size, size});
    trigger.SetOffset({0, -PathEndDrop});
    return object;
}
