#include "Game/Tutorial/NewTutorial/StepBubble.h"
#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutLoadScene.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutOpenEvolutionTooltip.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutOpenMenuPage.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutUpgradeElement.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Room.h"
#include "SafeArea.h"
#include "Scenes/MainMenuParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/CutoutShade.h"
#include "UI/FocusCutout.h"
#include "UI/HandController.h"
#include "UI/Palette.h"
#include "UI/Tutorial/TextBubble.h"
#include "UI/Tutorial/TextBubbleAnchors.h"

#include "engine/log/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <string>

namespace {

using namespace SceneWidgets;
using namespace MainMenuParts;
using engine::GameObject;
using engine::Vector2;

/// The preference key of the menu's tutorial; the main page offers its tutorial button until it
/// exists.
constexpr const char* MenuTutorialKey = "tutorial";
/// The tower whose panel the Towers page shows first.
constexpr const char* FirstTower = "Ballista";

// The Towers page as its builders lay it out, as depths below the safe area's top edge and
// insets from its right edge: the header bar, two tab rows and the panel's top band above the
// tower-level module, whose own header holds the buy button and whose first milestone row holds
// the evolution buttons.
constexpr float PageMargin = 24;
constexpr float ModuleInset = 16;
constexpr float ModuleTop = HeaderHeight + 2 * 104 + 8 + 332;
constexpr float ModuleRight = PageMargin + ModuleInset;
constexpr float PanelHeaderHeight = 150;
constexpr float PanelGap = 16;
constexpr float MilestoneRowHeight = 124;
constexpr float PanelMargin = 24;
constexpr Vector2 BuyButtonSize{230, 100};
constexpr float EvolutionButtonSize = 100;
constexpr Vector2 TooltipCloseSize{220, 96};

/// A step's rectangle in the tutorial's frame at the runtime place of its target; `anchor` is a
/// corner or edge of the safe area and `position` the target's centre from it.
template <class Step>
Step& AddProxy(GameObject& frame, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& proxy = AddElement(frame, name, anchor, anchor, size, position);
    return proxy.AddComponent<Step>();
}

/// A bubble step whose bubble stands on `position` (from the frame's centre), dismissed by its
/// button. The step projects its own position through the menu's camera, which shows one unit per
/// canvas unit, so the bubble lands on the step object.
void AddBubble(GameObject& frame, const std::string& name, Vector2 position, const std::string& text) {
    auto& step = AddProxy<StepBubble>(frame, name, {0.5f, 0.5f}, {0, 0}, position);
    step.SetText(text);
    step.SetSize(600, 220);
    step.SetAnchor(TextBubbleAnchors::BOTTOM_MIDDLE);
    step.SetShowButton(true);
}

/// The centre of the tooltip's close button, from the safe area's top: the tooltip fills the
/// panel below its header down to the panel's last milestone row.
float TooltipCloseDepth(const Builder& builder) {
    const auto* icons = builder.Assets.Get<TowerLevelIconData>(FirstTower);
    if (!icons) engine::Log::ErrorF("The menu tutorial finds no TowerLevelIconData '{}'", FirstTower);
    const float milestones = icons ? static_cast<float>(icons->IconDatas.size()) : 0;
    const float panelHeight = PanelHeaderHeight + milestones * (MilestoneRowHeight + PanelGap);
    return ModuleTop + panelHeight - PanelMargin - TooltipCloseSize.y / 2;
}

void AddSteps(const Builder& builder, GameObject& frame) {
    using namespace MainPageLayout;
    AddBubble(frame, "Welcome", {0, 60}, "Welcome, little guard! Let's make your towers stronger before night falls.");

    auto& towers = AddProxy<Tutorial::TutorialStepFocusCutoutOpenMenuPage>(
        frame, "TowersButton", {0.5f, 0}, SecondaryButtonSize, {SecondaryColumnX, UpperRowY});
    towers.SetOpenPage(builder.Tag("Towers"));

    AddBubble(frame, "AboutLevels", {0, 10},
              "Each tower level makes the Ballista hit harder. Your first one is on the house!");
    const float headerCentre = ModuleTop + PanelHeaderHeight / 2;
    AddProxy<Tutorial::TutorialStepFocusCutoutUpgradeElement>(
        frame, "BuyLevel", {1, 1}, BuyButtonSize, {-ModuleRight - PanelMargin - BuyButtonSize.x / 2, -headerCentre});

    const float firstRowCentre = ModuleTop + PanelHeaderHeight + PanelGap + MilestoneRowHeight / 2;
    AddProxy<Tutorial::TutorialStepFocusCutoutOpenEvolutionTooltip>(
        frame, "EvolutionTooltip", {1, 1}, {EvolutionButtonSize, EvolutionButtonSize},
        {-ModuleRight - PanelMargin - EvolutionButtonSize / 2, -firstRowCentre});

    AddBubble(frame, "AboutEvolutions", {0, 10},
              "Higher levels open evolutions like this one. Close it, and your first night begins!");
    Room* game = builder.Assets.Get<Room>("Game");
    if (!game) engine::Log::Error("The menu tutorial has no Game room to lead into");
    auto& play = AddProxy<Tutorial::TutorialStepFocusCutoutLoadScene>(frame, "PlayNight", {0.5f, 1}, TooltipCloseSize,
                                                                      {0, -TooltipCloseDepth(builder)});
    play.SetRoom(game);
}

/// The shade (it blocks every tap outside its hole), the spotlight with its tap button and the
/// pointing hand, after the steps so they draw over them.
void AddSpotlight(GameObject& frame) {
    GameObject& shadeObject = AddStretched(frame, "Shade");
    auto& material = shadeObject.AddComponent<engine::MaterialProperties>();
    auto& shade = shadeObject.AddComponent<CutoutShade>();
    shade.SetBlocksTaps(true);

    GameObject& cutoutObject = AddCentered(frame, "Cutout", {180, 180});
    // Clear, but it catches the tap in the hole.
    cutoutObject.AddComponent<engine::UIImage>().SetColor(engine::Color::White().WithAlpha(0));
    auto& button = cutoutObject.AddComponent<engine::Button>();
    cutoutObject.AddComponent<FocusCutout>().SetReferences(&material, nullptr, &button);
    shade.SetHole(&engine::RectTransform::Of(cutoutObject));

    GameObject& handObject = AddCentered(frame, "Hand", {96, 96});
    // The picture's fingertip sits at its top left; shift it onto the target's centre.
    AddPicture(AddElement(handObject, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {40, -44}), "ui_tutorial_hand");
    auto& group = handObject.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    handObject.AddComponent<HandController>().SetReferences(&group, nullptr);
}

/// The speech bubble over everything, its dismiss button at its lower right.
void AddTextBubble(GameObject& frame) {
    GameObject& bubbleObject = AddCentered(frame, "Bubble", {0, 0});
    bubbleObject.SetActive(false);
    // Only its button takes taps: the bubble talks over the menu without hiding it from the finger.
    AddPicture(bubbleObject, "ui_speech_bubble");
    GameObject& labelObject = AddStretched(bubbleObject, "Label");
    engine::RectTransform& labelRect = engine::RectTransform::Of(labelObject);
    labelRect.SetOffsetMin({32, 72});
    labelRect.SetOffsetMax({-32, -24});
    engine::Text& label = AddLabel(labelObject, "", 30, Palette::Text);
    label.SetWrap(true);
    GameObject& dismiss = AddElement(bubbleObject, "Dismiss", {1, 0}, {1, 0}, {150, 64}, {-100, 48});
    AddPicture(dismiss, "ui_button_primary", true);
    AddLabel(AddStretched(dismiss, "Caption"), "OK!", 30, Palette::NightBackground);
    auto& button = dismiss.AddComponent<engine::Button>();
    bubbleObject.AddComponent<TextBubble>().SetReferences(&button, &label);
    bubbleObject.SetActive(true);
}

} // namespace

namespace MainMenuParts {

void BuildMenuTutorial(const Builder& builder, GameObject& menu) {
    // The steps place the spotlight and the hand by their own anchored positions, so all of them
    // share one frame: the safe area, like the pages whose buttons they stand on.
    GameObject& frame = AddStretched(menu, "Tutorial");
    frame.AddComponent<SafeArea>();
    auto& manager = frame.AddComponent<Tutorial::TutorialManager>();
    manager.SetTutorialSaveName(MenuTutorialKey);
    manager.SetAutoDestroy(true);
    AddSteps(builder, frame);
    AddSpotlight(frame);
    AddTextBubble(frame);
}

} // namespace MainMenuParts
