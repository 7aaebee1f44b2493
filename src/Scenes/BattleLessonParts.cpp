#include "Scenes/BattleLessonParts.h"

#include "Game/GameLayers.h"
#include "Game/Grid/GridController.h"
#include "Game/PlayingAction.h"
#include "Game/Tutorial/NewTutorial/StepBubble.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildBase.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildTower.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGate.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPlayStateChange.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepUiToggle.h"
#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepToggleObject.h"
#include "Scenes/SceneWidgets.h"
#include "UI/CutoutShade.h"
#include "UI/FocusCutout.h"
#include "UI/Game/BuildMenuUIController.h"
#include "UI/Palette.h"
#include "UI/Tutorial/TextBubble.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <string>
#include <utility>

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace SceneWidgets;

/// The lit cell on chapter 1's first night: left of the nightmares' lane down the middle, clear
/// of the night's three foundations, so both builds and the tower's first shots happen beside
/// the path.
constexpr std::pair<int, int> LessonCell{2, 6};
/// Where the greeting points: the middle of the board, a little above the lit cell.
constexpr std::pair<int, int> GreetingCell{3, 8};
/// The gate stands below the board's first row.
constexpr std::pair<int, int> GateWarningCell{3, 1};

constexpr Vector2 BubbleSize{560, 200};
constexpr float BubbleTextSize = 32;
constexpr float BubblePadding = 36;
constexpr Vector2 DismissSize{88, 88};
/// The spotlight's tap button is no bigger than the hole round a cell, so it never covers a
/// neighbouring cell; it sits off the interface layer, so a cell tap under it still reaches the board.
constexpr Vector2 SpotlightSize{110, 110};
/// Lighter than a menu's shade: the build ring opens outside the hole and must stay readable.
constexpr engine::Color BattleShade{0x14 / 255.0f, 0x18 / 255.0f, 0x33 / 255.0f, 0.55f};
/// Above the HUD and the pages.
constexpr int OverlaySortingOrder = 20;
/// Game seconds between the tower and the wave: time to read the bubble's last words.
constexpr double WaveStartDelay = 2;

/// Where a bubble about `cell` stands, in the board's own frame (the lesson hangs under the board,
/// so its steps follow the board wherever the room puts it), `cells` cell heights above its centre.
Vector2 NearCell(const GridController& grid, std::pair<int, int> cell, float cells) {
    const engine::Transform& board = grid.GetGameObject().GetTransform();
    return board.InverseTransformPoint(grid.GetCellPosition(cell)) + Vector2{0, cells};
}
Vector2 AboveCell(const GridController& grid, std::pair<int, int> cell) { return NearCell(grid, cell, 0.5f); }
/// Far enough below the lit cell that the hanging bubble leaves the whole build ring (four buttons
/// round a foundation) free.
Vector2 BelowRing(const GridController& grid, std::pair<int, int> cell) { return NearCell(grid, cell, -2.4f); }

/// The shade and its hole under one full-screen holder, so one switch takes the whole spotlight away.
GameObject& AddSpotlight(GameObject& canvas) {
    GameObject& holder = AddStretched(canvas, "Spotlight");
    GameObject& shadeObject = AddStretched(holder, "Shade");
    auto& shadeMaterial = shadeObject.AddComponent<engine::MaterialProperties>();
    auto& shade = shadeObject.AddComponent<CutoutShade>();
    shade.SetColor(BattleShade);

    GameObject& spotlight = AddCentered(holder, "Hole", SpotlightSize);
    spotlight.AddComponent<engine::UIImage>().SetColor({1, 1, 1, 0});
    auto& button = spotlight.AddComponent<engine::Button>();
    spotlight.AddComponent<FocusCutout>().SetReferences(&shadeMaterial, nullptr, &button);
    shade.SetHole(&engine::RectTransform::Of(spotlight));
    return holder;
}

void AddBubble(GameObject& canvas) {
    GameObject& bubbleObject = AddCentered(canvas, "Bubble", BubbleSize);
    bubbleObject.SetLayer(GameLayers::UI);
    AddPicture(bubbleObject, "ui_speech_bubble");

    GameObject& labelObject = AddStretched(bubbleObject, "Label");
    engine::RectTransform::Of(labelObject).SetSizeDelta({-2 * BubblePadding, -2 * BubblePadding});
    engine::Text& label = AddLabel(labelObject, "", BubbleTextSize, Palette::Text);
    label.SetWrap(true);

    GameObject& dismiss = AddElement(bubbleObject, "Dismiss", {1, 0}, {1, 0}, DismissSize, {-24, 12});
    dismiss.SetLayer(GameLayers::UI);
    AddPicture(dismiss, "ui_button_round", true);
    AddPicture(AddCentered(dismiss, "Icon", {48, 48}), "icon_check");
    auto& button = dismiss.AddComponent<engine::Button>();

    auto& bubble = bubbleObject.AddComponent<TextBubble>();
    bubble.SetReferences(&button, &label);
}

template <class T> T& AddStep(GameObject& lesson, const std::string& name, Vector2 onBoard = {}) {
    GameObject& object = lesson.AddChild(name);
    object.GetTransform().SetLocalPosition(onBoard);
    return object.AddComponent<T>();
}

template <class T> T& AddSpeakingStep(GameObject& lesson, const std::string& name, Vector2 onBoard, std::string text) {
    T& step = AddStep<T>(lesson, name, onBoard);
    step.SetText(std::move(text));
    step.SetSize(BubbleSize.x, BubbleSize.y);
    return step;
}

GameObject* FindNamed(GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

GameObject* FindPlayButton(engine::Scene& scene) {
    for (const auto& root : scene.RootObjects())
        if (GameObject* found = FindNamed(*root, "PlayButton")) return found;
    engine::Log::Error("The battle lesson finds no PlayButton to keep out of reach");
    return nullptr;
}

void AddSteps(GameObject& lesson, engine::Scene& scene, const GridController& grid, GameObject& spotlight) {
    GameObject* playButton = FindPlayButton(scene);
    auto& hidePlay = AddStep<StepUiToggle>(lesson, "HidePlay");
    hidePlay.SetToggle(false);
    hidePlay.SetTutorialUI(playButton);

    AddSpeakingStep<StepBubble>(lesson, "Greeting", AboveCell(grid, GreetingCell),
                                "Nightmares are on their way to the door! Let's get ready.");
    auto& foundation = AddSpeakingStep<StepBuildBase>(lesson, "BuildFoundation", BelowRing(grid, LessonCell),
                                                      "Tap the glowing cell and build a foundation.");
    foundation.SetCellPos(LessonCell);
    foundation.SetAnchor(TextBubbleAnchors::UP_MIDDLE);
    auto& tower =
        AddSpeakingStep<StepBuildTower>(lesson, "BuildTower", BelowRing(grid, LessonCell), "Now put a tower on it!");
    tower.SetCellPos(LessonCell);
    tower.SetAnchor(TextBubbleAnchors::UP_MIDDLE);

    auto& clearShade = AddStep<Tutorial::TutorialStepToggleObject>(lesson, "ClearSpotlight");
    clearShade.SetTarget(&spotlight);
    clearShade.SetToggle(false);

    auto& startWave = AddStep<StepPlayStateChange>(lesson, "StartWave");
    startWave.SetState(PlayingAction::Playing);
    startWave.SetDelay(WaveStartDelay);
    auto& showPlay = AddStep<StepUiToggle>(lesson, "ShowPlay");
    showPlay.SetToggle(true);
    showPlay.SetTutorialUI(playButton);

    AddSpeakingStep<StepBubble>(lesson, "GateWarning", AboveCell(grid, GateWarningCell),
                                "Here they come! Don't let them reach the door.");
    AddStep<StepGate>(lesson, "GateHit");
}

} // namespace

GameObject& AddBattleLesson(engine::Scene& scene, GridController& grid) {
    GameObject& lesson = grid.GetGameObject().AddChild("BattleLesson");
    auto& runner = lesson.AddComponent<Tutorial::TutorialManager>();
    runner.SetTutorialSaveName(BattleLessonKey);
    runner.SetAutoDestroy(true);

    GameObject& canvas = lesson.AddChild("Overlay");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(OverlaySortingOrder);
    GameObject& spotlight = AddSpotlight(canvas);
    AddBubble(canvas);
    AddSteps(lesson, scene, grid, spotlight);

    // Only on the lesson's night: a tap on the bubble's button must not close the ring the
    // spotlight just opened. Later nights keep the ring's usual closing on any interface tap.
    const engine::PreferenceStore* preferences = scene.GetEngine().Preferences();
    const bool lessonRuns = !(preferences && preferences->HasKey(BattleLessonKey));
    if (auto* buildMenu = scene.FindObjectOfType<UI::BuildMenuUIController>(true); buildMenu && lessonRuns)
        buildMenu->SetIsTutorial(true);
    return lesson;
}
