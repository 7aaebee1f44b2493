#include "Scenes/TutorialScene.h"

#include "Data/GateSettings.h"
#include "Game/GameLayers.h"
#include "Game/GamePreparingBehaviour.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/OrderedGridSetup.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/Grid/TutorialWaveController.h"
#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"
#include "Game/Tutorial/OnClickStartNextTutorialStep.h"
#include "Game/Tutorial/TutorialBuildFoundation.h"
#include "Game/Tutorial/TutorialBuildTower.h"
#include "Game/Tutorial/TutorialClickPlay.h"
#include "Game/Tutorial/TutorialGate.h"
#include "Game/Tutorial/TutorialPrepare.h"
#include "Game/Tutorial/TutorialShowEnemies.h"
#include "Game/Tutorial/TutorialShowPath.h"
#include "Game/Tutorial/TutorialShowPortal.h"
#include "Game/Tutorial/TutorialStateMachine.h"
#include "Game/VisitingSystem/BoardData.h"
#include "Scenes/BuildMenuTemplates.h"
#include "Scenes/DamageDisplayParts.h"
#include "Scenes/MatchHud.h"
#include "Scenes/MatchPages.h"
#include "Scenes/MatchRoomParts.h"
#include "Scenes/PathDisplayParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Buttons/IButtonClick.h"
#include "UI/MainMenu/InGameMenuController.h"
#include "UI/Palette.h"
#include "UI/SceneNavigatorCustomButtonTutorialUI.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace {

using engine::GameObject;
using namespace Game::Tutorial;

/// The lesson's own data assets all go by this name.
constexpr const char* LessonAssets = "Tutorial";
/// The lesson's canvas lies over the match's, so its tap receiver, while on, takes every touch.
constexpr int LessonCanvasSortingOrder = 20;
/// Pointers draw over the enemies and everything on the board.
constexpr int PointerSortingOrder = 30;
constexpr float PointerSize = 0.8f;
/// The pointer's tip rests just above the spot it points at, so the spot stays in view.
constexpr float PointerLift = 0.75f;
constexpr float PathArrowSize = 0.45f;
/// The ring under the pointer circles the spot itself, a cell wide.
constexpr float SpotSize = 0.95f;
constexpr engine::Vector2 HintSize{520, 72};
constexpr float HintLift = 190;
constexpr float HintFontSize = 30;
/// The play button's pointer draws over the match's canvas and under the lesson's.
constexpr int PlayPointerSortingOrder = 10;
constexpr engine::Vector2 PlayPointerSize{110, 110};
/// The ring a little wider than the button.
constexpr float PlayRingMargin = 30;

/// Enough for one foundation and the dearest tower, so whichever tower the player picks, the
/// lesson's one build is paid for.
int LessonBudget(engine::AssetCache& assets) {
    const auto* foundation = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
    int dearestTower = 0;
    for (const char* tower : {"BuildBallista", "BuildTeddy", "BuildPlasma"})
        if (const auto* build = assets.Get<BuildTowerInteractableAction>(tower))
            dearestTower = std::max(dearestTower, build->Cost);
    if (!foundation || dearestTower == 0) {
        engine::Log::Error("The lesson's budget cannot be reckoned: its build actions are missing");
        return 0;
    }
    return foundation->Cost + dearestTower;
}

/// The showcase lets the tour's enemies walk into the gate: the lesson's gate takes more.
void ToughenGate(Gate& gate, engine::AssetCache& assets) {
    if (const GateSettings* settings = assets.Get<GateSettings>(LessonAssets)) gate.SetMaxHealth(settings->MaxHealth);
    else engine::Log::Error("The lesson's gate keeps the match's health: its \"Tutorial\" gate settings are missing");
}

void PutOnUILayer(GameObject& object) {
    object.SetLayer(GameLayers::UI);
    for (const auto& child : object.Children()) PutOnUILayer(*child);
}

/// The full-screen receiver of the lesson's taps, with a reminder of what a tap does.
OnClickStartNextTutorialStep& AddTapReceiver(GameObject& lesson) {
    using namespace SceneWidgets;
    GameObject& receiver = AddStretched(lesson, "NextStepReceiver");
    auto& catcher = receiver.AddComponent<engine::UIImage>();
    catcher.SetColor(engine::Color::Black().WithAlpha(0));
    catcher.SetRaycastTarget(true);
    GameObject& hint = AddElement(receiver, "Hint", {0.5f, 0}, {0.5f, 0}, HintSize, {0, HintLift});
    AddPanel(hint).SetCornerRadius(HintSize.y / 2);
    AddLabel(AddStretched(hint, "Text"), "Tap anywhere to go on", HintFontSize, Palette::Text);
    return receiver.AddComponent<OnClickStartNextTutorialStep>();
}

/// The lesson's machine, its eight states and its tap receiver, on a canvas of their own. Built
/// after the board, so the board's set-up hears the board's announcement before the machine does.
void AddLesson(engine::Scene& scene, engine::GameObject& playButtonObject) {
    GameObject& lesson = SceneWidgets::AddCanvas(scene, "Lesson", LessonCanvasSortingOrder);
    auto& machine = lesson.AddComponent<TutorialStateMachine>();
    lesson.AddComponent<TutorialPrepare>().SetPlayButton(&playButtonObject);
    lesson.AddComponent<TutorialShowPortal>().SetIndicatorPrefab(TutorialPointerTemplatePath);
    lesson.AddComponent<TutorialShowEnemies>().SetIndicatorPrefab(TutorialPointerTemplatePath);
    lesson.AddComponent<TutorialShowPath>().SetIndicatorPrefab(TutorialPathArrowTemplatePath);
    lesson.AddComponent<TutorialGate>().SetIndicatorPrefab(TutorialPointerTemplatePath);
    const GridController::Coordinates cell{TutorialLessonColumn, TutorialLessonRow};
    auto& foundation = lesson.AddComponent<TutorialBuildFoundation>();
    foundation.SetIndicatorPrefab(TutorialPointerTemplatePath);
    foundation.SetCellCoordinates(cell);
    auto& tower = lesson.AddComponent<TutorialBuildTower>();
    tower.SetIndicatorPrefab(TutorialPointerTemplatePath);
    tower.SetCellCoordinates(cell);
    auto& play = lesson.AddComponent<TutorialClickPlay>();
    play.SetIndicatorPrefab(TutorialPlayPointerTemplatePath);
    // The tutorial listens to a plain click of the play button; the gameplay page keeps its own.
    play.SetPlayButton(&playButtonObject.AddComponent<engine::Button>());
    machine.SetNextStepInputReceiver(&AddTapReceiver(lesson));
    PutOnUILayer(lesson);
}

/// The step list that marks the lesson done: its one step waits on a key nothing writes, so only
/// CompleteCurrentStep ends it, and the list then writes "gameTutorial".
::Tutorial::TutorialManager& AddLessonEnd(engine::Scene& scene) {
    GameObject& end = scene.CreateRoot("LessonEnd");
    auto& manager = end.AddComponent<::Tutorial::TutorialManager>();
    // The key the start screen and the tutorial-aware navigators test.
    manager.SetTutorialSaveName(SceneNavigatorCustomButtonTutorialUI::TutorialDoneKey);
    end.AddComponent<::Tutorial::TutorialIntreruptorPP>().SetSaveName(TutorialRoomExitKey);
    return manager;
}

MatchPagesOptions LessonPages(::Tutorial::TutorialManager& lessonEnd) {
    MatchPagesOptions options;
    // A second go at the lesson comes through the main menu's tutorial button.
    options.OffersRestart = false;
    options.WinTitle = "You held the door!";
    options.WinLine = "You know the way now.";
    options.LoseTitle = "The door gave way";
    options.LoseLine = "No harm done, little dreamer.";
    options.FurnishEndPageExit = [&lessonEnd](GameObject& exit) {
        exit.GetComponent<IButtonClick>()->OnClick().Subscribe(lessonEnd,
                                                               [&lessonEnd] { lessonEnd.CompleteCurrentStep(); });
    };
    return options;
}

engine::SpriteRenderer& AddPointerSprite(GameObject& root, const char* sprite, float size, engine::Vector2 at) {
    GameObject& picture = root.AddChild("Picture");
    picture.GetTransform().SetLocalPosition(at);
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize({size, size});
    renderer.SetSortingOrder(PointerSortingOrder);
    return renderer;
}

} // namespace

void BuildTutorialScene(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    engine::Camera& camera = MatchRoomParts::AddCameraAndContainer(scene);

    GameObject& canvas = AddCanvas(scene, "HUD");
    GameObject& screen = MatchRoomParts::AddSafeArea(canvas);
    engine::RectTransform& topBar = MatchRoomParts::BuildTopBar(screen, assets);
    auto& menus = canvas.AddComponent<InGameMenuController>();

    MatchRoomParts::Board board = MatchRoomParts::BuildBoard(scene, assets, camera, topBar);
    ToughenGate(*board.TheGate, assets);
    GameObject& grid = board.Grid->GetGameObject();
    auto& tour = grid.AddComponent<TutorialDataSpawner>();
    tour.SetBoardData(assets.Get<BoardData>(LessonAssets));
    auto& waves = grid.AddComponent<TutorialWaveController>();
    MatchRoomParts::FurnishWaveController(waves, assets);
    waves.SetNightCollection(assets.Get<NightCollection>(LessonAssets));
    // The tour's portals first: the lesson points at them from its first tap.
    grid.AddComponent<OrderedGridSetup>().SetActions({&tour, &waves});
    AddBuildMenu(scene, assets);
    AddPathDisplay(scene);
    AddDamageDisplay(scene, assets);
    AddMatchHud(screen, topBar, *board.TheGate);

    MatchRoomParts::Match match = MatchRoomParts::AddMatch(scene, assets, camera, board, menus, waves);
    match.Object->GetComponent<GamePreparingBehaviour>()->SetStartingBudget(LessonBudget(assets));
    auto& finished = MatchRoomParts::AddMatchAnalytics(*match.Object, SceneType::Tutorial);
    ::Tutorial::TutorialManager& lessonEnd = AddLessonEnd(scene);
    MatchPagesParts pages = AddMatchPages(screen, topBar.GetGameObject(), assets, finished, LessonPages(lessonEnd));
    AddLesson(scene, *pages.PlayButton);
}

void BuildTutorialPointerTemplate(GameObject& root) {
    root.SetName("TutorialPointer");
    AddPointerSprite(root, "tutorial_spot", SpotSize, {0, 0});
    AddPointerSprite(root, "tutorial_pointer", PointerSize, {0, PointerLift});
}

void BuildTutorialPathArrowTemplate(GameObject& root) {
    root.SetName("TutorialPathArrow");
    AddPointerSprite(root, "tutorial_path_arrow", PathArrowSize, {0, 0});
}

void BuildTutorialPlayPointerTemplate(GameObject& root) {
    using namespace SceneWidgets;
    root.SetName("TutorialPlayPointer");
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>().SetSortingOrder(PlayPointerSortingOrder);
    GameObject& screen = MatchRoomParts::AddSafeArea(root);
    const engine::Vector2 ring{MatchPlayButtonSize.x + PlayRingMargin, MatchPlayButtonSize.y + PlayRingMargin};
    AddPicture(AddElement(screen, "Ring", {0.5f, 0}, {0.5f, 0}, ring, MatchPlayButtonRest), "tutorial_spot");
    const engine::Vector2 above{MatchPlayButtonRest.x,
                                MatchPlayButtonRest.y + ring.y / 2 + PlayPointerSize.y / 2 - PlayRingMargin / 2};
    AddPicture(AddElement(screen, "Pointer", {0.5f, 0}, {0.5f, 0}, PlayPointerSize, above), "tutorial_pointer");
}
