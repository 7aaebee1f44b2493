/*
 * Assembles the match room by passing each part on to those that depend on it. The camera and top
 * bar come first because the board is built from them; the board then supplies the grid for the
 * waves, the gate for the HUD and the renderers for the skin. The match joins the board, menus and
 * waves, and its analytics feed the match pages.
 */
#include "Scenes/GameScene.h"

#include "Data/GameSkinData.h"
#include "Game/GameSkinController.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/OrderedGridSetup.h"
#include "Game/Grid/WaveController.h"
#include "Scenes/BattleLessonParts.h"
#include "Scenes/BuildMenuTemplates.h"
#include "Scenes/DamageDisplayParts.h"
#include "Scenes/HeroParts.h"
#include "Scenes/MatchHud.h"
#include "Scenes/MatchPages.h"
#include "Scenes/MatchRoomParts.h"
#include "Scenes/PathDisplayParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/MainMenu/InGameMenuController.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"

void BuildGameScene(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    using engine::GameObject;
    engine::Camera& camera = MatchRoomParts::AddCameraAndContainer(scene);

    GameObject& canvas = AddCanvas(scene, "HUD");
    GameObject& screen = MatchRoomParts::AddSafeArea(canvas);
    engine::RectTransform& topBar = MatchRoomParts::BuildTopBar(screen, assets);
    auto& menus = canvas.AddComponent<InGameMenuController>();

    MatchRoomParts::Board board = MatchRoomParts::BuildBoard(scene, assets, camera, topBar);
    GameObject& grid = board.Grid->GetGameObject();
    auto& waves = grid.AddComponent<WaveController>();
    MatchRoomParts::FurnishWaveController(waves, assets);
    // The wave controller is handed over as a set-up action of the grid, so it has to be added
    // first.
    grid.AddComponent<OrderedGridSetup>().SetActions({&waves});
    AddBuildMenu(scene, assets);
    AddPathDisplay(scene);
    AddDamageDisplay(scene, assets);
    AddMatchHud(screen, topBar, *board.TheGate);

    MatchRoomParts::Match match = MatchRoomParts::AddMatch(scene, assets, camera, board, menus, waves);
    auto& skin = match.Object->AddComponent<GameSkinController>();
    skin.SetGameSkins(assets.Get<GameSkinData>("Default"));
    skin.SetRenderers(board.Background, board.Rug);
    // The returned reference goes to the match pages below, which fixes the order of these two
    // calls.
    auto& finished = MatchRoomParts::AddMatchAnalytics(*match.Object, SceneType::Game);
    AddMatchPages(screen, topBar.GetGameObject(), assets, finished);
    AddHeroSelection(scene, assets);
    // Comes last because the lesson needs the board, the build menu and the match pages in place.
    AddBattleLesson(scene, *board.Grid);
}
