/*
 * Builds the level panel of a tower kind and registers one builder per kind. The helpers lay out a
 * header, milestone rows and a tooltip window with anchors and insets, and the pieces the panel's
 * controller works on are gathered in one Parts value. BuildTowerLevelModule moves that value into
 * the controller at the end, so a piece must be recorded before that last step. The level text,
 * the price and the bar get only starting values here. Assets are looked up by kind when a builder
 * runs, not at registration.
 */
#include "Scenes/MenuModuleTemplates.h"

#include "Game/Upgrades/IconData.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"
#include "UI/MainMenu/TowerUpdateController.h"
#include "UI/Palette.h"
#include "UI/TooltipWindow.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace {

using namespace SceneWidgets;
using engine::GameObject;
using engine::HorizontalAlignment;
using engine::Vector2;

constexpr float Margin = 24;
constexpr float Gap = 16;
constexpr float PanelHeaderHeight = 150;
constexpr float RowHeight = 124;
constexpr Vector2 BuyButtonSize{230, 100};
/// Evolution buttons stay above the 96-unit touch minimum.
constexpr float EvolutionButtonSize = 100;
constexpr float EvolutionSlot = EvolutionButtonSize + Gap;

/// Room for the buy button and the margins beside the level bar.
constexpr float BarRightInset = Margin + BuyButtonSize.x + Gap;

// Hangs a full-width strip `top` below the root's upper edge. The position names the strip's
// centre, hence the half height: top 306 and height 124 put the centre 368 below the edge.
GameObject& TopStrip(GameObject& root, const std::string& name, float top, float height) {
    GameObject& strip = AddElement(root, name, {0, 1}, {1, 1}, {0, height}, {0, -top - height / 2});
    AddPanel(strip);
    return strip;
}

/// A label spanning its parent's width between `left` and `right` insets, `height` tall, centred
/// `y` above the parent's middle.
engine::Text& InsetLabel(GameObject& parent, const std::string& name, float left, float right, float y, float height,
                         const std::string& text, float fontSize, engine::Color color) {
    // Anchored to both sides, the label takes its width as a difference from the parent's, and its
    // centre moves by half the difference of the insets. With insets 24 and 270 in a parent 1000
    // wide it is 706 wide and its centre sits 123 left of the middle, so it runs from 24 to 730.
    GameObject& object =
        AddElement(parent, name, {0, 0.5f}, {1, 0.5f}, {-left - right, height}, {(left - right) / 2, y});
    return AddLabel(object, text, fontSize, color, HorizontalAlignment::Left);
}

/// The buy button: a clear image over the whole button takes the touches, the first child shows
/// the enabled or dimmed look, and the price sits beside the currency icon in a centred row.
CustomButtonAnimationStates& AddBuyButton(GameObject& header, UI::TowerUpdateController::Parts& parts,
                                          const engine::AnimatorController* press) {
    GameObject& button =
        AddElement(header, "BuyButton", {1, 0.5f}, {1, 0.5f}, BuyButtonSize, {-Margin - BuyButtonSize.x / 2, 0});
    auto& catcher = button.AddComponent<engine::UIImage>();
    catcher.SetColor(engine::Color{1, 1, 1, 0});
    catcher.SetRaycastTarget(true);
    AddPicture(AddStretched(button, "Look"), "ui_button_primary");
    button.AddComponent<engine::Animator>().SetController(press);
    auto& states = button.AddComponent<CustomButtonAnimationStates>();
    states.SetSprites("ui_button_primary", "ui_button_primary_dimmed");

    GameObject& content = AddStretched(button, "Price");
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(8);
    row.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
    GameObject& icon = AddCentered(content, "CurrencyIcon", {52, 52});
    AddPicture(icon, "icon_essence");
    parts.CurrencyIcon = &icon;
    parts.ButtonText = &AddLabel(AddCentered(content, "PriceText", {156, 64}), "0", 42, Palette::NightBackground);
    parts.UpgradeButton = &states;
    return states;
}

void AddHeader(GameObject& root, UI::TowerUpdateController::Parts& parts, const engine::AnimatorController* press) {
    GameObject& header = TopStrip(root, "Header", 0, PanelHeaderHeight);
    InsetLabel(header, "Caption", Margin, BarRightInset, 48, 36, "TOWER LEVEL", 24, Palette::SecondaryText);
    parts.LevelTextInfo = &InsetLabel(header, "LevelText", Margin, BarRightInset, 2, 48, "0/0", 44, Palette::Text);

    // The bar lies 12 to 40 above the header's bottom edge and the level text starts at 53 (75 + 2
    // - 24), so the two stay clear of each other. The right inset of 270 keeps the bar off the buy
    // button as well.
    GameObject& bar = AddElement(header, "LevelBar", {0, 0}, {1, 0}, {-Margin - BarRightInset, 28},
                                 {(Margin - BarRightInset) / 2, Margin / 2 + 14});
    AddPicture(bar, "ui_loading_bar_back");
    auto& fill = AddPicture(AddStretched(bar, "Fill"), "ui_loading_bar_fill");
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(0);
    parts.ProgressBar = &fill;

    AddBuyButton(header, parts, press);
}

/// One evolution button: its own image shows the evolution's icon (the panel sets it) on a round
/// backing, and takes the touch that opens the tooltip.
engine::Button& AddEvolutionButton(GameObject& row, const std::string& name, float rightInset) {
    // The centre is half a button further in than the inset. EvolutionB with inset 24 is centred
    // 74 from the row's right edge and EvolutionA with inset 140 at 190, which leaves 16 between
    // their backings.
    const float x = -rightInset - EvolutionButtonSize / 2;
    GameObject& backing =
        AddElement(row, name + "Backing", {1, 0.5f}, {1, 0.5f}, {EvolutionButtonSize, EvolutionButtonSize}, {x, 0});
    AddPanel(backing).SetCornerRadius(EvolutionButtonSize / 2);
    GameObject& object =
        AddElement(row, name, {1, 0.5f}, {1, 0.5f}, {EvolutionButtonSize - 12, EvolutionButtonSize - 12}, {x, 0});
    AddPicture(object, "", true);
    return object.AddComponent<engine::Button>();
}

// Rows stack under the header: index 0 starts 166 below the panel's top, index 1 at 306. The index
// counts from 0 but the object names from 1. The returned element takes weak handles to the row's
// components.
UI::TowerUpdateController::LevelElement AddMilestoneRow(GameObject& root, const IconData& milestone, int index) {
    const float top = PanelHeaderHeight + Gap + static_cast<float>(index) * (RowHeight + Gap);
    GameObject& row = TopStrip(root, "Milestone" + std::to_string(index + 1), top, RowHeight);
    UI::TowerUpdateController::LevelElement element;
    element.CanvasGroup = row.AddComponent<engine::CanvasGroup>().GetWeakAs<engine::CanvasGroup>();
    const float textRight = Margin + 2 * EvolutionSlot;
    element.Title =
        InsetLabel(row, "Title", Margin, textRight, 22, 44, "", 32, Palette::Text).GetWeakAs<engine::Text>();
    InsetLabel(row, "Requirement", Margin, textRight, -28, 36, "LEVEL " + std::to_string(milestone.UpgradeLevel), 24,
               Palette::SecondaryText);
    element.ButtonA = AddEvolutionButton(row, "EvolutionA", Margin + EvolutionSlot).GetWeakAs<engine::Button>();
    element.ButtonB = AddEvolutionButton(row, "EvolutionB", Margin).GetWeakAs<engine::Button>();
    return element;
}

/// The window the evolution buttons open over the rows: it takes every touch that lands on it and
/// closes on its button.
TooltipWindow& AddTooltip(GameObject& root) {
    // Leaves the header uncovered: the window starts 150 + 16 = 166 below the panel's top. Taking
    // 166 off the height alone would leave both ends 83 short, so the shift down by 83 puts the
    // bottom edge back on the panel's.
    GameObject& window =
        AddElement(root, "Tooltip", {0, 0}, {1, 1}, {0, -PanelHeaderHeight - Gap}, {0, -(PanelHeaderHeight + Gap) / 2});
    AddPanel(window).SetRaycastTarget(true);
    auto& title = AddLabel(AddElement(window, "Title", {0, 1}, {1, 1}, {-2 * Margin, 56}, {0, -Margin - 28}), "", 38,
                           Palette::Text);
    GameObject& descriptionObject = AddStretched(window, "Description");
    auto& descriptionRect = engine::RectTransform::Of(descriptionObject);
    // Between the title and the close button.
    descriptionRect.SetOffsetMin({Margin, Margin + 96 + Gap});
    // The title occupies 24 to 80 below the top edge, so the text starts at 96; the close button
    // occupies 24 to 120 above the bottom edge, so the text ends at 136.
    descriptionRect.SetOffsetMax({-Margin, -Margin - 56 - Gap});
    auto& description = AddLabel(descriptionObject, "", 30, Palette::Text);
    description.SetWrap(true);
    description.SetBold(false);
    GameObject& close = AddElement(window, "Close", {0.5f, 0}, {0.5f, 0}, {220, 96}, {0, Margin + 48});
    AddPicture(close, "ui_button_secondary", true);
    auto& closeButton = close.AddComponent<engine::Button>();
    AddLabel(AddStretched(close, "Caption"), "CLOSE", 34, Palette::Text);
    auto& tooltip = window.AddComponent<TooltipWindow>();
    tooltip.SetReferences(&closeButton, &title, &description);
    return tooltip;
}

} // namespace

std::string TowerLevelModulePath(const std::string& kind) { return "Menu/Modules/TowerLevel/" + kind; }

void BuildTowerLevelModule(GameObject& root, engine::AssetCache& assets, const std::string& kind) {
    UI::TowerUpdateController::Parts parts;
    parts.Info = assets.Get<TowerLevelInfo>(kind);
    parts.InfoIcons = assets.Get<TowerLevelIconData>(kind);
    if (!parts.Info || !parts.InfoIcons) {
        engine::Log::ErrorF("The level panel of '{}' has no TowerLevelInfo or TowerLevelIconData of that name", kind);
    }
    // Without icon data there are no rows and the panel is as high as its header; the zero count
    // also keeps the loop below from dereferencing a null InfoIcons. A missing TowerLevelInfo
    // alone still gives a panel with its rows.
    const std::size_t milestones = parts.InfoIcons ? parts.InfoIcons->IconDatas.size() : 0;
    // Each row brings the gap above it: three milestones give 150 + 3 * 140 = 570, which is where
    // the third row ends (446 + 124).
    const float height = PanelHeaderHeight + static_cast<float>(milestones) * (RowHeight + Gap);
    engine::RectTransform& rect = engine::RectTransform::Of(root);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, 0});

    AddHeader(root, parts, assets.Get<engine::AnimatorController>("ButtonPress"));
    for (std::size_t i = 0; i < milestones; ++i) {
        parts.LevelElements.push_back(AddMilestoneRow(root, parts.InfoIcons->IconDatas[i], static_cast<int>(i)));
    }
    // Last, so the window draws over the rows.
    parts.Tooltip = &AddTooltip(root);
    root.AddComponent<UI::TowerUpdateController>().SetParts(std::move(parts));
}

void RegisterMenuModuleTemplates(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    for (const char* kind : TowerLevelKinds) {
        const std::string name = kind;
        // The builder holds a reference to the asset cache, so the cache must outlive the
        // registered templates, and its own copy of the name, since the local one ends with the
        // loop pass.
        engine.Templates().Register(TowerLevelModulePath(name), [&assets, name](engine::GameObject& root) {
            BuildTowerLevelModule(root, assets, name);
        });
    }
}
