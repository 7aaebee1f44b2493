#include "Scenes/VisitingScene.h"

#include "Game/GameLayers.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/OrderedGridSetup.h"
#include "Game/Grid/VisitingWaveController.h"
#include "Game/VisitingSystem/BoardData.h"
#include "Game/VisitingSystem/BoardPopulator.h"
#include "Game/VisitingSystem/VisitInteractionController.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/BuildMenuTemplates.h"
#include "Scenes/DamageDisplayParts.h"
#include "Scenes/MatchHud.h"
#include "Scenes/MatchPages.h"
#include "Scenes/MatchRoomParts.h"
#include "Scenes/PathDisplayParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Game/UIDisplayVisitingTime.h"
#include "UI/MainMenu/InGameMenuController.h"
#include "UI/MainMenu/VisitingEndScreenController.h"
#include "UI/Palette.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <vector>

namespace {

using engine::GameObject;

constexpr engine::Vector2 CountdownSize{180, 72};
/// The band between the top bar and the board that the countdown hangs in; the board stays below
/// it, so the countdown never hides a portal or a cell of the top row.
constexpr float CountdownBand = CountdownSize.y + 16;
constexpr float CountdownDrop = SceneWidgets::HeaderHeight / 2 + CountdownBand / 2;
constexpr float CountdownFontSize = 48;

std::vector<const BoardData*> VisitingBoards(engine::AssetCache& assets) {
    std::vector<const BoardData*> boards;
    for (const char* name : VisitingBoardNames) {
        if (const BoardData* board = assets.Get<BoardData>(name)) boards.push_back(board);
        else engine::Log::ErrorF("The Visiting room has no visiting board '{0}'", name);
    }
    return boards;
}

/// The countdown's holder sits in a strip the size of the top bar, drawn before the bar, so when
/// the countdown ends and the holder slides to the strip's centre it tucks away behind the bar.
/// The line the board stays below: the top bar and the countdown's band under it. Nothing drawn.
engine::RectTransform& AddBoardTopLine(GameObject& canvas) {
    using namespace SceneWidgets;
    const float height = HeaderHeight + CountdownBand;
    GameObject& line = AddElement(canvas, "BoardTopLine", {0, 1}, {1, 1}, {0, height}, {0, -height / 2});
    return *line.GetComponent<engine::RectTransform>();
}

UIDisplayVisitingTime& AddCountdownLabel(GameObject& canvas) {
    using namespace SceneWidgets;
    GameObject& dock = AddElement(canvas, "CountdownDock", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    GameObject& holder = AddCentered(dock, "Countdown", CountdownSize, {0, -CountdownDrop});
    AddPanel(holder).SetCornerRadius(CountdownSize.y / 2);
    engine::Text& seconds = AddLabel(AddStretched(holder, "TimeText"), "", CountdownFontSize, Palette::Text);
    auto& display = holder.AddComponent<UIDisplayVisitingTime>();
    display.SetTimeRemainingText(&seconds);
    dock.SetLayer(GameLayers::UI);
    holder.SetLayer(GameLayers::UI);
    seconds.GetGameObject().SetLayer(GameLayers::UI);
    return display;
}

MatchPagesOptions VisitPages(VisitInteractionController& visit) {
    MatchPagesOptions options;
    options.OffersRestart = false;
    options.WinTitle = "Visit won!";
    options.WinLine = "Their nightmares never got in.";
    options.LoseTitle = "The door gave way";
    options.LoseLine = "Their nightmares got in.";
    options.AddEndScreen = [&visit](GameObject& page) -> EndScreenController& {
        auto& controller = page.AddComponent<VisitingEndScreenController>();
        controller.SetVisitingController(&visit);
        return controller;
    };
    return options;
}

} // namespace

void BuildVisitingFoundationTemplate(GameObject& root, engine::AssetCache& assets) {
    BuildFoundationTemplate(root, assets);
    const auto* build = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
    if (!build) {
        engine::Log::Error("A visiting foundation is worth nothing: the \"BuildFoundation\" action is missing");
        return;
    }
    root.GetComponent<Foundation>()->Worth = build->Cost;
}

void BuildVisitingScene(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    engine::Camera& camera = MatchRoomParts::AddCameraAndContainer(scene);

    GameObject& canvas = AddCanvas(scene, "HUD");
    GameObject& screen = MatchRoomParts::AddSafeArea(canvas);
    engine::RectTransform& boardTopLine = AddBoardTopLine(screen);
    UIDisplayVisitingTime& countdownLabel = AddCountdownLabel(screen);
    engine::RectTransform& topBar = MatchRoomParts::BuildTopBar(screen, assets);
    auto& menus = canvas.AddComponent<InGameMenuController>();

    MatchRoomParts::Board board = MatchRoomParts::BuildBoard(scene, assets, camera, boardTopLine);
    GameObject& grid = board.Grid->GetGameObject();
    auto& populator = grid.AddComponent<BoardPopulator>();
    populator.SetBoardDatas(VisitingBoards(assets));
    auto& waves = grid.AddComponent<VisitingWaveController>();
    MatchRoomParts::FurnishWaveController(waves, assets);
    grid.AddComponent<OrderedGridSetup>().SetActions({&populator, &waves});
    AddBuildMenu(scene, assets);
    AddPathDisplay(scene);
    AddDamageDisplay(scene, assets);
    AddMatchHud(screen, topBar, *board.TheGate);

    // The visited nights are the first chapter's, so the room keeps the first chapter's pictures
    // rather than dressing itself in the player's own chapter.
    MatchRoomParts::Match match = MatchRoomParts::AddMatch(scene, assets, camera, board, menus, waves);
    auto& visit = match.Object->AddComponent<VisitInteractionController>();
    countdownLabel.SetVisitingController(&visit);
    auto& finished = MatchRoomParts::AddMatchAnalytics(*match.Object, SceneType::Visiting);
    AddMatchPages(screen, topBar.GetGameObject(), assets, finished, VisitPages(visit));
}
