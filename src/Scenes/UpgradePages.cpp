/*
 * Builds the main menu's upgrade pages in code: two rows of icon tabs above a panel with a
 * subcategory's stats, its module and an unlock offer. The builders create the objects, size them
 * by anchors and offsets, and hand the pieces to the UI controllers that drive them. Tabs, rows
 * and upgrade lists are templates found by path, so they have to be registered before a controller
 * instantiates one. Pages and lists take their content from holder assets looked up by name; a
 * missing holder is logged and passed on as null, and the objects are still built.
 */
#include "Scenes/UpgradePages.h"

#include "Data/MenuUpgradesDataHolder.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"
#include "UI/MainMenu/BasicUpgradesController.h"
#include "UI/MainMenu/MainMenuUpgradeController.h"
#include "UI/MainMenu/UpgradeController.h"
#include "UI/MainMenu/UpgradeElement.h"
#include "UI/Palette.h"
#include "UI/Tab.h"
#include "UI/TabController.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace {

using namespace SceneWidgets;
using engine::GameObject;
using engine::Vector2;

constexpr float PageMargin = 24;
constexpr float TabSize = 88;
constexpr float TabSpacing = 20;
// Holds an 88-unit tab in its upper 92 units and the 8-unit marker in the 12 left below; TabRow
// makes that split.
constexpr float TabRowHeight = 104;
/// The panel's inner layout, measured from its top edge.
constexpr float AvatarSize = 150;
// Sixteen below the avatar, which starts 16 down and is 150 tall, so ends at 166. A larger
// AvatarSize needs a larger value here too.
constexpr float StatsTop = 182;
constexpr float StatCellHeight = 64;
constexpr float StatSpacing = 10;
constexpr float StatsHeight = 2 * StatCellHeight + StatSpacing;
// 182 + 138 + 12 = 332, where 138 is two stat rows and the gap between them. A third row would run
// into the module.
constexpr float ModuleTop = StatsTop + StatsHeight + 12;
constexpr float RowHeight = 96;
constexpr float RowSpacing = 8;

/// Each kind's list and the category whose upgrades its rows sell. A tower's rows come from a copy
/// of its category without the level upgrade: that one is raised by the tower levels bought on the
/// Towers page, and a row would sell it at its own (nil) cost, without the level's other bonuses.
struct UpgradeList {
    // Ends the path the list is registered under, so it has to match the kind that path is asked
    // for with.
    const char* Kind;
    // Name of the PermanentUpgradeCategoryHolder asset, looked up when a list is built, not when
    // it is registered.
    const char* Holder;
};
constexpr UpgradeList UpgradeLists[] = {{"Ballista", "BallistaRows"},
                                        {"Teddy", "TeddyRows"},
                                        {"Plasma", "PlasmaRows"},
                                        {"Pillowguard", "Pillowguard"},
                                        {"Starling", "Starling"}};

/// An element across the panel's width inset by `inset`, `height` tall, its top `top` below the
/// parent's top edge; `left` more inset on the left.
GameObject& TopBand(GameObject& parent, const std::string& name, float top, float height, float inset, float left = 0) {
    // The anchors stretch with the parent, so the width is given as a shrinkage, and moving the
    // centre by half of `left` puts the whole extra inset on one side. With inset 24 and left 174
    // the width shrinks by 222 and the centre moves 87 right: the gaps are 111 + 87 = 198 and 111
    // - 87 = 24.
    return AddElement(parent, name, {0, 1}, {1, 1}, {-2 * inset - left, height}, {left / 2, -top - height / 2});
}

// Wraps and starts at the top of its box, so a short description stays close under the title.
engine::Text& BodyText(GameObject& object, float fontSize, engine::Color color) {
    engine::Text& text = AddLabel(object, "", fontSize, color, engine::HorizontalAlignment::Left);
    text.SetBold(false);
    text.SetWrap(true);
    text.SetVerticalAlignment(engine::VerticalAlignment::Top);
    return text;
}

/// A row of icon tabs with the marker under the first of `firstTabs` tabs.
TabController& TabRow(GameObject& page, const std::string& name, float top, std::size_t firstTabs) {
    GameObject& row = TopBand(page, name, top, TabRowHeight, PageMargin);
    GameObject& tabs = AddElement(row, "Tabs", {0, 0}, {1, 1}, {0, -12}, {0, 6});
    auto& layout = tabs.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(TabSpacing);
    layout.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
    // Under the first tab of a centred row; a tap on any tab slides it there.
    const float count = static_cast<float>(firstTabs == 0 ? 1 : firstTabs);
    // No tab exists yet, so this repeats what the layout group will do: the first tab's centre
    // lies half the span of all centres to the left. Three tabs give -(2 * 108) / 2 = -108, one
    // gives 0. It holds only while TabSize is the tab template's width and TabSpacing the layout's
    // spacing.
    const float firstX = -(count - 1) * (TabSize + TabSpacing) / 2;
    // A sibling of the tabs' holder, not a child: the layout group would line it up as one more
    // tab.
    GameObject& marker = AddElement(row, "Marker", {0.5f, 0}, {0.5f, 0}, {72, 8}, {firstX, 4});
    auto& markerImage = AddPicture(marker, "");
    markerImage.SetColor(Palette::DreamEssence);
    markerImage.SetCornerRadius(4);
    auto& controller = row.AddComponent<TabController>();
    controller.SetReferences(UpgradeTabTemplatePath, &tabs, &engine::RectTransform::Of(marker));
    return controller;
}

/// The unlock offer: the button's parent, which the panel shows and hides with the lock.
CustomButtonAnimationStates& UnlockButton(GameObject& panel, const engine::AnimatorController* press,
                                          engine::Text*& priceTag) {
    // `priceTag` is an output, pointed at the price label made below so that the caller can put it
    // into the panel's parts.
    GameObject& offer = AddElement(panel, "UnlockOffer", {0.5f, 0}, {0.5f, 0}, {360, 130}, {0, 110});
    GameObject& buttonObject = AddCentered(offer, "BuyButton", {320, 112});
    // The button's own image only catches the touch; its first child shows the look.
    AddPicture(buttonObject, "", true).SetColor(engine::Color::White().WithAlpha(0));
    buttonObject.AddComponent<engine::Animator>().SetController(press);
    // Has to be added before the icon and the price, both to be the first child and to be drawn
    // behind them.
    GameObject& look = AddStretched(buttonObject, "Look");
    AddPicture(look, "ui_button_primary");
    AddPicture(AddElement(buttonObject, "Essence", {0, 0.5f}, {0, 0.5f}, {60, 60}, {70, 0}), "icon_essence");
    // Starts 65 + 45 = 110 from the button's left edge, just past the icon's end at 100, and stops
    // 20 short of the right edge.
    priceTag = &AddLabel(AddElement(buttonObject, "Price", {0, 0}, {1, 1}, {-130, 0}, {45, 0}), "", 50,
                         Palette::NightBackground, engine::HorizontalAlignment::Left);
    auto& button = buttonObject.AddComponent<CustomButtonAnimationStates>();
    button.SetSprites("ui_button_primary", "ui_button_disabled");
    return button;
}

// Collects the objects the controller works with in `parts` while building them. The order module,
// lock, offer matters: later siblings lie on top, so the veil covers the module and the unlock
// button stays above the veil, where it can be tapped.
UI::UpgradeController& Panel(GameObject& page, const engine::AnimatorController* press) {
    const float top = 2 * TabRowHeight + 8;
    // The top edge lies 2 * 104 + 8 = 216 down, below both tab rows, and the bottom edge 24 up.
    // The height shrinks by 240 and the centre drops 96: 120 + 96 = 216 and 120 - 96 = 24.
    GameObject& panel =
        AddElement(page, "Panel", {0, 0}, {1, 1}, {-2 * PageMargin, -top - PageMargin}, {0, (PageMargin - top) / 2});
    AddPanel(panel);

    UI::UpgradeController::Parts parts;
    parts.AvatarHolder = &AddElement(panel, "Avatar", {0, 1}, {0, 1}, {AvatarSize, AvatarSize},
                                     {24 + AvatarSize / 2, -16 - AvatarSize / 2});
    const float textLeft = AvatarSize + 24;
    parts.Title = &AddLabel(TopBand(panel, "Title", 20, 52, 24, textLeft), "", 40, Palette::Text,
                            engine::HorizontalAlignment::Left);
    parts.Description = &BodyText(TopBand(panel, "Description", 80, 92, 24, textLeft), 22, Palette::SecondaryText);

    GameObject& stats = TopBand(panel, "Stats", StatsTop, StatsHeight, 24);
    auto& grid = stats.AddComponent<engine::GridLayoutGroup>();
    // Three columns and two gaps take 3 * 200 + 2 * 12 = 624 units of width; StatsHeight has room
    // for two rows, so six stats fit.
    grid.SetCellSize({200, StatCellHeight});
    grid.SetSpacing({12, StatSpacing});
    grid.SetColumnCount(3);
    grid.SetChildAlignment(engine::LayoutAlignment::UpperCenter);
    parts.StatsHolder = &stats;

    // Reaches from ModuleTop to 16 above the panel's bottom: the height shrinks by 348 and the
    // centre drops 158, so 174 + 158 = 332 stay free above and 16 below. The lock uses the same
    // two values, so it covers the module exactly.
    const Vector2 moduleSize{-32, -ModuleTop - 16};
    const Vector2 moduleCentre{0, (16 - ModuleTop) / 2};
    parts.UpgradeModuleHolder = &AddElement(panel, "Module", {0, 0}, {1, 1}, moduleSize, moduleCentre);

    // Over the module while the category is not owned; it also keeps touches off the module.
    GameObject& lock = AddElement(panel, "Lock", {0, 0}, {1, 1}, moduleSize, moduleCentre);
    auto& veil = AddPicture(lock, "", true);
    veil.SetColor(Palette::NightBackground.WithAlpha(0.82f));
    veil.SetCornerRadius(20);
    AddPicture(AddElement(lock, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140}, {0, 60}), "icon_lock");
    parts.LockImage = &lock;

    parts.BuyButton = &UnlockButton(panel, press, parts.PriceTag);

    auto& controller = panel.AddComponent<UI::UpgradeController>();
    controller.SetParts(parts);
    return controller;
}

void BuildUpgradeTab(GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({TabSize, TabSize});
    auto& back = AddPanel(root);
    // The button takes its taps through this image, so it has to be a raycast target.
    back.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    auto& icon = AddPicture(AddCentered(root, "Icon", {TabSize - 24, TabSize - 24}), "");
    root.AddComponent<Tab>().SetImage(&icon);
}

// The icon hangs on the left edge, the button on the right, and the texts stretch between them, so
// the row keeps its layout at widths other than 600.
void BuildUpgradeRow(GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({600, RowHeight});
    root.AddComponent<engine::CanvasGroup>();
    auto& back = AddPanel(root);
    back.SetColor(Palette::PanelOutline.WithAlpha(0.45f));
    back.SetCornerRadius(18);

    UI::UpgradeElement::Parts parts;
    parts.Icon = &AddPicture(AddElement(root, "Icon", {0, 0.5f}, {0, 0.5f}, {72, 72}, {50, 0}), "");
    constexpr float textLeft = 96, buttonWidth = 176;
    // The texts leave 96 free on the left for the icon and 200 on the right for the button, its
    // margin and a gap. In a 600-wide row they span 96 to 400, and the button 412 to 588.
    const Vector2 textSize{-textLeft - buttonWidth - 24, 0};
    const float textX = (textLeft - buttonWidth - 24) / 2;
    parts.Title = &AddLabel(AddElement(root, "Title", {0, 1}, {1, 1}, {textSize.x, 36}, {textX, -26}), "", 28,
                            Palette::Text, engine::HorizontalAlignment::Left);
    parts.Description = &BodyText(AddElement(root, "Description", {0, 1}, {1, 1}, {textSize.x, 48}, {textX, -70}), 19,
                                  Palette::SecondaryText);

    GameObject& buttonObject =
        AddElement(root, "BuyButton", {1, 0.5f}, {1, 0.5f}, {buttonWidth, 76}, {-12 - buttonWidth / 2, 0});
    auto& buttonImage = AddPicture(buttonObject, "ui_button_primary", true);
    buttonObject.AddComponent<engine::Button>().SetTargetGraphic(&buttonImage);
    // This caption and the level-up one fill the same band of the button, so they are readable
    // only while one of them is hidden.
    parts.BuyDisplay = &AddElement(buttonObject, "Unlock", {0, 1}, {1, 1}, {0, 26}, {0, -20});
    AddLabel(*parts.BuyDisplay, "UNLOCK", 18, Palette::NightBackground);
    parts.UpgradeDisplay = &AddElement(buttonObject, "LevelUp", {0, 1}, {1, 1}, {0, 26}, {0, -20});
    AddLabel(*parts.UpgradeDisplay, "LEVEL UP", 18, Palette::NightBackground);
    AddPicture(AddElement(buttonObject, "Essence", {0, 0}, {0, 0}, {28, 28}, {40, 24}), "icon_essence");
    parts.Price = &AddLabel(AddElement(buttonObject, "Price", {0, 0}, {1, 0}, {-70, 34}, {22, 24}), "", 28,
                            Palette::NightBackground, engine::HorizontalAlignment::Left);

    root.AddComponent<UI::UpgradeElement>().SetParts(parts);
}

// The root is both the column that stacks the rows and the parent handed to the controller for
// them.
void BuildUpgradeList(GameObject& root, engine::AssetCache& assets, const std::string& holderName) {
    engine::RectTransform& rect = engine::RectTransform::Of(root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(RowSpacing);
    column.SetChildAlignment(engine::LayoutAlignment::UpperCenter);
    const auto* holder = assets.Get<PermanentUpgradeCategoryHolder>(holderName);
    if (!holder) engine::Log::ErrorF("The upgrade list of '{}' has no permanent-upgrade category", holderName);
    root.AddComponent<UI::BasicUpgradesController>().SetReferences(holder, UpgradeRowTemplatePath, &root);
}

} // namespace

void BuildUpgradePage(GameObject& page, engine::AssetCache& assets, const std::string& holderName,
                      const engine::AnimatorController* buttonPress) {
    const auto* holder = assets.Get<MenuUpgradesDataHolder>(holderName);
    if (!holder) engine::Log::ErrorF("The upgrade page '{}' has no categories to show", holderName);
    const std::size_t categories = holder ? holder->CategoryDatas().size() : 0;
    // The menu's header bar lies over the page's top edge.
    GameObject& body = AddElement(page, "Body", {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    // Without a holder the count is 0, which TabRow treats as one tab, so the marker starts
    // centred. The second row passes 0 and starts the same way.
    TabController& categoryTabs = TabRow(body, "CategoryTabs", 0, categories);
    TabController& subcategoryTabs = TabRow(body, "SubcategoryTabs", TabRowHeight, 0);
    Panel(body, buttonPress);
    page.AddComponent<UI::MainMenuUpgradeController>().SetReferences(&categoryTabs, &subcategoryTabs, holder);
}

void RegisterUpgradePageTemplates(engine::Engine& engine) {
    engine.Templates().Register(UpgradeTabTemplatePath, BuildUpgradeTab);
    engine.Templates().Register(UpgradeRowTemplatePath, BuildUpgradeRow);
    engine::AssetCache& assets = engine.Assets();
    for (const UpgradeList& list : UpgradeLists) {
        // Copied into the lambda, because this string ends with the loop pass while the template
        // is built later. The asset cache is captured by reference, so it has to outlive the
        // registered templates.
        const std::string holder = list.Holder;
        engine.Templates().Register(std::string(UpgradeListTemplatePrefix) + list.Kind,
                                    [&assets, holder](GameObject& root) { BuildUpgradeList(root, assets, holder); });
    }
}
