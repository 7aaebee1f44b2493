/*
 * Builds the parts that match rooms share, as free functions that add objects and components to a
 * scene and hand back what later steps need. The camera and the top bar must exist before
 * BuildBoard, whose Board then goes into AddMatch, and the object AddMatch creates goes into
 * AddMatchAnalytics. Board and Match hold plain pointers that own nothing, so they are good only
 * while the scene keeps those components. Nothing is remembered between calls, so calling a
 * builder twice adds its objects twice.
 */
#include "Scenes/MatchRoomParts.h"

#include "Analytics/OnGameFinishedEventHandler.h"
#include "Analytics/OnGameStartedEventHandler.h"
#include "Data/GridSettings.h"
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Framework/DI/SceneContainer.h"
#include "Game/GameEnd.h"
#include "Game/GameInstaller.h"
#include "Game/GameLayers.h"
#include "Game/GamePreparingBehaviour.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/Grid/WaveController.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "Room.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/EnemyTemplates.h"
#include "Scenes/SceneWidgets.h"
#include "UI/MainMenu/BaseMenuController.h"
#include "UI/SceneNavigatorCustomButtonUI.h"

#include "SafeArea.h"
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
// Height over width, about 1.78, so the picture is upright: AddBackground multiplies the width by
// it to get the height.
constexpr float BackgroundAspect = 1280.0f / 720.0f;
constexpr float RangeFadeSeconds = 0.2f;

// Returns a copy, so the layout does not depend on the asset afterwards. A missing asset does not
// stop the room: the error is logged and a default-constructed GridSettings sizes the rug, the
// backdrop and the grid alike.
GridSettings BoardSize(engine::AssetCache& assets) {
    if (const GridSettings* settings = assets.Get<GridSettings>("Game")) return *settings;
    engine::Log::Error("The match board keeps the default size: its \"Game\" board settings are missing");
    return {};
}

/// The rug covers the cells and its border; its pivot is its bottom centre, the board's bottom line.
engine::SpriteRenderer& AddRug(GameObject& board, const GridSettings& size) {
    GameObject& rug = board.AddChild("Rug");
    rug.GetTransform().SetLocalPosition({0, -RugBorder * size.CellSize});
    auto& renderer = rug.AddComponent<engine::SpriteRenderer>();
    // The first chapter's pictures, kept when the saved chapter has no skin of its own.
    renderer.SetSprite("board_rug_bedroom");
    // The border counts on both sides, and the extra row is the gate row. With 5 columns, 7 rows
    // and a cell size of 1 the rug is 5.5 wide and 8.5 high; its bottom lies at -0.25, so the
    // cells span 0 to 8 and the top border ends at 8.25.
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
    // The rug's vertical middle: half its height up from its bottom edge. For a rug 8.5 high with
    // a cell size of 1 that is 4.25 - 0.25 = 4.
    background.GetTransform().SetLocalPosition({0, rugSize.y / 2 - RugBorder * size.CellSize});
    auto& renderer = background.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite("bg_bedroom_night");
    const float width = rugSize.x * BackgroundWidthInRugs;
    renderer.SetSize({width, width * BackgroundAspect});
    renderer.SetSortingOrder(BackgroundSortingOrder);
    return renderer;
}

RangeDisplayer& AddRangeCircle(GameObject& board) {
    GameObject& range = board.AddChild("RangeCircle");
    auto& circle = range.AddComponent<engine::SpriteRenderer>();
    circle.SetSprite("range_circle");
    // Alpha 0 keeps the circle unseen after the build, although its sprite is already in place.
    circle.SetTint({1, 1, 1, 0});
    circle.SetSortingOrder(RangeSortingOrder);
    auto& displayer = range.AddComponent<RangeDisplayer>();
    displayer.SetFadeDuration(RangeFadeSeconds);
    return displayer;
}

} // namespace

namespace MatchRoomParts {

engine::Camera& AddCameraAndContainer(engine::Scene& scene) {
    engine::Camera& camera = *SceneWidgets::AddCamera(scene).GetComponent<engine::Camera>();
    scene.CreateRoot("SceneContainer").AddComponent<DI::SceneContainer>();
    return camera;
}

GameObject& AddSafeArea(GameObject& canvas) {
    GameObject& screen = SceneWidgets::AddStretched(canvas, "SafeArea");
    screen.AddComponent<SafeArea>();
    return screen;
}

engine::RectTransform& BuildTopBar(GameObject& canvas, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    GameObject& header = AddHeaderBar(canvas);
    GameObject& back = AddElement(header, "BackButton", {0, 0.5f}, {0, 0.5f}, RoundButtonSize, {76, 6});
    MakeRoundButton(back, "icon_back", assets.Get<engine::AnimatorController>("ButtonPress"));
    back.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(assets.Get<Room>("MainMenu"));
    header.SetLayer(GameLayers::UI);
    // Visits the direct children the header has at this moment, so the back button must be added
    // before it; an element added to the bar later is not covered.
    for (const auto& child : header.Children()) child->SetLayer(GameLayers::UI);
    return *header.GetComponent<engine::RectTransform>();
}

Board BuildBoard(engine::Scene& scene, engine::AssetCache& assets, engine::Camera& camera,
                 engine::RectTransform& topBar) {
    // One size feeds the rug, the backdrop and the grid; changing it for only one of them would
    // shift the cells off the picture.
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

    built.TheGate = AddGate(board, assets).GetComponent<Gate>();
    built.Range = &AddRangeCircle(board);
    return built;
}

void FurnishWaveController(WaveController& waves, engine::AssetCache& assets) {
    waves.SetNightCollection(assets.Get<NightCollection>("Default"));
    waves.SetPortalPrefab(EnemyPortalTemplatePath);
    waves.SetBuildFoundationAction(assets.Get<BuildFoundationInteractableAction>("BuildFoundation"));
    // The three arguments share one type, so the compiler would not notice a swap; keep the order
    // ballista, teddy, plasma.
    waves.SetBuildTowerActions(assets.Get<BuildTowerInteractableAction>("BuildBallista"),
                               assets.Get<BuildTowerInteractableAction>("BuildTeddy"),
                               assets.Get<BuildTowerInteractableAction>("BuildPlasma"));
}

Match AddMatch(engine::Scene& scene, engine::AssetCache& assets, engine::Camera& camera, const Board& board,
               BaseMenuController& menus, WaveController& waves) {
    Match built;
    GameObject& match = scene.CreateRoot("Match");
    built.Object = &match;
    built.Game = &match.AddComponent<GameStateMachine>();
    built.Playing = &match.AddComponent<PlayingStateMachine>();
    auto& interaction = match.AddComponent<MainGameInteractionManager>();
    auto& input = match.AddComponent<InputManager>();
    input.SetMainCamera(&camera);
    // The installer is handed the addresses of components, so the state machines, the interaction
    // manager and the input are added before it. The grid, the gate and the range circle come from
    // `board`, which must therefore be a Board that BuildBoard has filled.
    match.AddComponent<GameInstaller>().SetReferences(&interaction, built.Game, built.Playing, board.Grid, &menus,
                                                      &waves, board.TheGate, board.Range, &input);
    match.AddComponent<GamePreparingBehaviour>();
    match.AddComponent<GameEnd>().SetEndScreenTag(assets.Get<MenuPageTag>("EndScreen"));
    return built;
}

// Both handlers get the same scene type, so a match's start and finish are reported under one
// type. Call it once per match object: a second call would add a second pair of handlers.
OnGameFinishedEventHandler& AddMatchAnalytics(GameObject& match, SceneType sceneType) {
    match.AddComponent<OnGameStartedEventHandler>().SetSceneType(sceneType);
    auto& finished = match.AddComponent<OnGameFinishedEventHandler>();
    finished.SetSceneType(sceneType);
    return finished;
}

} // namespace MatchRoomParts
