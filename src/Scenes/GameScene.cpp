#include "Scenes/GameScene.h"

#include "Analytics/OnGameFinishedEventHandler.h"
#include "Analytics/OnGameStartedEventHandler.h"
#include "Analytics/SceneType.h"
#include "Data/GameSkinData.h"
#include "Data/GridSettings.h"
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Framework/DI/SceneContainer.h"
#include "Game/GameEnd.h"
#include "Game/GameInstaller.h"
#include "Game/GameLayers.h"
#include "Game/GamePreparingBehaviour.h"
#include "Game/GameSkinController.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/OrderedGridSetup.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/Grid/WaveController.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "Room.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/BuildMenuTemplates.h"
#include "Scenes/DamageDisplayParts.h"
#include "Scenes/EnemyTemplates.h"
#include "Scenes/MatchHud.h"
#include "Scenes/MatchPages.h"
#include "Scenes/PathDisplayParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/MainMenu/InGameMenuController.h"
#include "UI/SceneNavigatorCustomButtonUI.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

/// Draw order of the board's backdrop; the cells and everything on them draw above it.
constexpr int BackgroundSortingOrder = -20;
constexpr int RugSortingOrder = -10;
constexpr int RangeSortingOrder = 5;
/// The rug's picture has a border of a quarter cell around the cells, so the board's bottom line
/// (the rug's position) lies a quarter cell below the gate row.
constexpr float RugBorder = 0.25f;
/// The room picture behind the rug, larger than any screen shape shows of it.
constexpr float BackgroundWidthInRugs = 1.9f;
constexpr float BackgroundAspect = 1280.0f / 720.0f;
constexpr float RangeFadeSeconds = 0.2f;

struct Board {
    GridController* Grid = nullptr;
    WaveController* Waves = nullptr;
    engine::SpriteRenderer* Rug = nullptr;
    engine::SpriteRenderer* Background = nullptr;
    Gate* TheGate = nullptr;
    RangeDisplayer* Range = nullptr;
};

GridSettings BoardSize(engine::AssetCache& assets) {
    if (const GridSettings* settings = assets.Get<GridSettings>("Game")) return *settings;
    engine::Log::Error("The Game board keeps the default size: its \"Game\" board settings are missing");
    return {};
}

/// The rug covers the cells and its border; its pivot is its bottom centre, the board's bottom line.
engine::SpriteRenderer& AddRug(GameObject& board, const GridSettings& size) {
    GameObject& rug = board.AddChild("Rug");
    rug.GetTransform().SetLocalPosition({0, -RugBorder * size.CellSize});
    auto& renderer = rug.AddComponent<engine::SpriteRenderer>();
    // The first chapter's pictures, kept when the saved chapter has no skin of its own.
    renderer.SetSprite("board_rug_bedroom");
    const float width = (static_cast<float>(size.Columns) + 2 * RugBorder) * size.CellSize;
    const float height = (static_cast<float>(size.Rows + 1) + 2 * RugBorder) * size.CellSize;
    renderer.SetSize({width, height});
    renderer.SetPivot({0.5f, 0});
    renderer.SetSortingOrder(RugSortingOrder);
    return renderer;
}

engine::SpriteRenderer& AddBackground(GameObject& board, const GridSettings& size, const engine::SpriteRenderer& rug) {
    GameObject& background = board.AddChild("Background");
    const engine::Vector2 rugSize = rug.Size();
    background.GetTransform().SetLocalPosition({0, rugSize.y / 2 - RugBorder * size.CellSize});
    auto& renderer = background.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite("bg_bedroom_night");
    const float width = rugSize.x * BackgroundWidthInRugs;
    renderer.SetSize({width, width * BackgroundAspect});
    renderer.SetSortingOrder(BackgroundSortingOrder);
    return renderer;
}

Board BuildBoard(engine::Scene& scene, engine::AssetCache& assets, engine::Camera& camera,
                 engine::RectTransform& topBar) {
    const GridSettings size = BoardSize(assets);
    Board built;
    GameObject& board = scene.CreateRoot("Board");
    built.Rug = &AddRug(board, size);
    built.Background = &AddBackground(board, size, *built.Rug);

    GameObject& grid = board.AddChild("Grid");
    built.Grid = &grid.AddComponent<GridController>();
    built.Grid->SetLayout(size);
    built.Grid->SetCamera(&camera);
    built.Grid->SetCellPrefab(CellTemplatePath);
    built.Grid->SetTopUI(&topBar);
    built.Grid->SetRug(built.Rug);

    built.Waves = &grid.AddComponent<WaveController>();
    built.Waves->SetNightCollection(assets.Get<NightCollection>("Default"));
    built.Waves->SetPortalPrefab(EnemyPortalTemplatePath);
    built.Waves->SetBuildFoundationAction(assets.Get<BuildFoundationInteractableAction>("BuildFoundation"));
    built.Waves->SetBuildTowerActions(assets.Get<BuildTowerInteractableAction>("BuildBallista"),
                                      assets.Get<BuildTowerInteractableAction>("BuildTeddy"),
                                      assets.Get<BuildTowerInteractableAction>("BuildPlasma"));
    grid.AddComponent<OrderedGridSetup>().SetActions({built.Waves});

    built.TheGate = AddGate(board, assets).GetComponent<Gate>();

    GameObject& range = board.AddChild("RangeCircle");
    auto& circle = range.AddComponent<engine::SpriteRenderer>();
    circle.SetSprite("range_circle");
    circle.SetTint({1, 1, 1, 0});
    circle.SetSortingOrder(RangeSortingOrder);
    built.Range = &range.AddComponent<RangeDisplayer>();
    built.Range->SetFadeDuration(RangeFadeSeconds);
    return built;
}

/// The top bar the board stays below, with the way back to the main menu. It is HUD: a press on
/// it is a press on the interface, not on the board.
engine::RectTransform& BuildTopBar(GameObject& canvas, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    GameObject& header = AddHeaderBar(canvas);
    GameObject& back = AddElement(header, "BackButton", {0, 0.5f}, {0, 0.5f}, RoundButtonSize, {76, 6});
    MakeRoundButton(back, "icon_back", assets.Get<engine::AnimatorController>("ButtonPress"));
    back.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(assets.Get<Room>("MainMenu"));
    header.SetLayer(GameLayers::UI);
    for (const auto& child : header.Children()) child->SetLayer(GameLayers::UI);
    return *header.GetComponent<engine::RectTransform>();
}

} // namespace

void BuildGameScene(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    engine::Camera& camera = *AddCamera(scene).GetComponent<engine::Camera>();
    scene.CreateRoot("SceneContainer").AddComponent<DI::SceneContainer>();

    GameObject& canvas = AddCanvas(scene, "HUD");
    engine::RectTransform& topBar = BuildTopBar(canvas, assets);
    auto& menus = canvas.AddComponent<InGameMenuController>();

    Board board = BuildBoard(scene, assets, camera, topBar);
    AddBuildMenu(scene, assets);
    AddPathDisplay(scene);
    AddDamageDisplay(scene, assets);
    AddMatchHud(canvas, topBar, *board.TheGate);

    GameObject& match = scene.CreateRoot("Match");
    auto& game = match.AddComponent<GameStateMachine>();
    auto& playing = match.AddComponent<PlayingStateMachine>();
    auto& interaction = match.AddComponent<MainGameInteractionManager>();
    auto& input = match.AddComponent<InputManager>();
    input.SetMainCamera(&camera);
    match.AddComponent<GameInstaller>().SetReferences(&interaction, &game, &playing, board.Grid, &menus, board.Waves,
                                                      board.TheGate, board.Range, &input);
    match.AddComponent<GamePreparingBehaviour>();
    match.AddComponent<GameEnd>().SetEndScreenTag(assets.Get<MenuPageTag>("EndScreen"));
    auto& skin = match.AddComponent<GameSkinController>();
    skin.SetGameSkins(assets.Get<GameSkinData>("Default"));
    skin.SetRenderers(board.Background, board.Rug);
    match.AddComponent<OnGameStartedEventHandler>().SetSceneType(SceneType::Game);
    auto& finished = match.AddComponent<OnGameFinishedEventHandler>();
    finished.SetSceneType(SceneType::Game);
    AddMatchPages(canvas, topBar.GetGameObject(), assets, finished);
}
