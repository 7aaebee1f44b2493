#include "Scenes/MainMenuScene.h"

#include "Data/PrivacyPolicySettings.h"
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Framework/DI/SceneContainer.h"
#include "Game/VisitingSystem/CheckVisitsLeft.h"
#include "SafeArea.h"
#include "Scenes/MainMenuParts.h"
#include "Scenes/SceneWidgets.h"
#include "Scenes/UpgradePages.h"
#include "UI/CanvasExpand.h"
#include "UI/MainMenu/MainMenuController.h"
#include "UI/MainMenu/MainMenuPage.h"
#include "UI/MainMenu/MenuNavigator.h"
#include "UI/Palette.h"
#include "UI/PrivacyPolicy.h"
#include "UI/Settings/SetJoistick.h"
#include "UI/Settings/SetMusic.h"
#include "UI/Settings/SetSound.h"
#include "UI/Settings/SetVibration.h"
#include "UI/UiDisplayEssence.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

#include <string>

namespace MainMenuParts {

using namespace SceneWidgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

const MenuPageTag* Builder::Tag(const std::string& name) const {
    const MenuPageTag* tag = Assets.Get<MenuPageTag>(name);
    if (!tag) engine::Log::ErrorF("The main menu has no page tag '{}'", name);
    return tag;
}

GameObject& PageObject(GameObject& pages, const std::string& name) {
    GameObject& page = AddStretched(pages, name);
    // Pages start hidden; the controller shows the first one before the first frame.
    page.SetActive(false);
    return page;
}

MainMenuPage& AddMainMenuPage(const Builder& builder, GameObject& page, const std::string& tagName,
                              const std::string& title) {
    auto& menuPage = page.AddComponent<MainMenuPage>();
    menuPage.SetTag(builder.Tag(tagName));
    menuPage.SetTitle(title);
    return menuPage;
}

GameObject& CaptionedButton(const Builder& builder, GameObject& parent, const std::string& name,
                            const std::string& sprite, Vector2 size, Vector2 position, const std::string& icon,
                            const std::string& caption, float captionSize, Color captionColor) {
    GameObject& button = MakeAnimatedButton(AddCentered(parent, name, size, position), sprite, builder.ButtonPress);
    const float iconSize = size.y * 0.5f;
    const float iconLeft = size.y * 0.2f;
    // The icon takes the caption's colour, so a light caption on a dark button and a dark one on
    // the bright primary button both keep their icon readable.
    AddPicture(AddElement(button, "Icon", {0, 0.5f}, {0, 0.5f}, {iconSize, iconSize}, {iconLeft + iconSize / 2, 0}),
               icon)
        .SetColor(captionColor == Palette::Text ? Color::White() : captionColor);
    // The caption fills what the icon leaves, with a margin on both sides that no caption crosses.
    const float captionLeft = iconLeft + iconSize + size.y * 0.08f;
    const float captionRight = size.y * 0.2f;
    AddLabel(AddElement(button, "Caption", {0, 0}, {1, 1}, {-captionLeft - captionRight, 0},
                        {(captionLeft - captionRight) / 2, 0}),
             caption, captionSize, captionColor);
    return button;
}

} // namespace MainMenuParts

namespace {

using namespace SceneWidgets;
using namespace MainMenuParts;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 EssenceHolderSize{190, 76};

GameObject& NavigatorTo(GameObject& button, const MenuPageTag* tag) {
    button.AddComponent<MenuNavigator>().SetMenuPageTag(tag);
    return button;
}

/// The essence balance: a violet crystal and the number, on a pill of its own.
GameObject& BuildEssenceHolder(GameObject& bar) {
    GameObject& holder =
        AddElement(bar, "EssenceHolder", {1, 0.5f}, {1, 0.5f}, EssenceHolderSize, {-24 - EssenceHolderSize.x / 2, 0});
    AddPanel(holder).SetCornerRadius(EssenceHolderSize.y / 2);
    AddPicture(AddElement(holder, "Icon", {0, 0.5f}, {0, 0.5f}, {52, 52}, {36, 0}), "icon_essence");
    // Room for five digits right of the crystal.
    engine::Text& amount = AddLabel(AddElement(holder, "Amount", {0, 0}, {1, 1}, {-80, 0}, {30, 0}), "0", 30,
                                    Palette::DreamEssence, engine::HorizontalAlignment::Left);
    holder.AddComponent<UiDisplayEssence>().SetAmountText(&amount);
    return holder;
}

/// The header: the back or settings button at the left (never both at once), the title in the
/// middle and the essence at the right.
MainMenuController::Header BuildHeader(const Builder& builder, GameObject& parent) {
    GameObject& bar = AddHeaderBar(parent);

    MainMenuController::Header header;
    GameObject& back = AddElement(bar, "BackButton", {0, 0.5f}, {0, 0.5f}, RoundButtonSize, {76, 0});
    MakeRoundButton(back, "icon_back", builder.ButtonPress).AddComponent<MenuNavigator>().SetBack(true);
    header.BackButton = &back;

    GameObject& settings = AddElement(bar, "SettingsButton", {0, 0.5f}, {0, 0.5f}, RoundButtonSize, {76, 0});
    NavigatorTo(MakeRoundButton(settings, "icon_settings", builder.ButtonPress), builder.Tag("Settings"));
    header.SettingsButton = &settings;

    header.GemHolder = &BuildEssenceHolder(bar);

    // Between the left button and the essence holder, whatever the screen's width.
    GameObject& title = AddElement(bar, "Title", {0, 0}, {1, 1}, {-2 * (24 + EssenceHolderSize.x) - 16, 0});
    header.Title = &AddLabel(title, "", 44, Palette::Text);
    return header;
}

/// One row of the settings panel: icon, caption and the on/off switch, with the setting component.
template <class Setting>
void SettingRow(GameObject& panel, const std::string& name, const std::string& icon, const std::string& caption,
                float y) {
    GameObject& row = AddElement(panel, name, {0, 1}, {1, 1}, {-48, 112}, {0, y});
    AddPicture(AddElement(row, "Icon", {0, 0.5f}, {0, 0.5f}, {88, 88}, {44, 0}), icon);
    AddLabel(AddElement(row, "Caption", {0, 0}, {1, 1}, {-296, 0}, {-36, 0}), caption, 38, Palette::Text,
             engine::HorizontalAlignment::Left);

    GameObject& switchObject = AddElement(row, "Switch", {1, 0.5f}, {1, 0.5f}, {176, 96}, {-88, 0});
    auto& back = AddPicture(switchObject, "ui_toggle_off", true);
    auto& toggle = switchObject.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&back);
    GameObject& knob = AddStretched(switchObject, "On");
    toggle.SetCheckGraphic(&AddPicture(knob, "ui_toggle_on"));

    row.AddComponent<Setting>();
}

/// The last row of the settings panel: a link that opens the privacy policy in the browser.
void PrivacyRow(const Builder& builder, GameObject& panel, float y) {
    GameObject& row = AddElement(panel, "PrivacyPolicy", {0, 1}, {1, 1}, {-48, 112}, {0, y});
    auto& face = AddPicture(row, "ui_button_secondary", true);
    auto& button = row.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    AddPicture(AddElement(row, "Icon", {0, 0.5f}, {0, 0.5f}, {72, 72}, {60, 0}), "icon_privacy");
    AddLabel(AddElement(row, "Caption", {0, 0}, {1, 1}, {-148, 0}, {50, 0}), "Privacy policy", 34, Palette::Text,
             engine::HorizontalAlignment::Left);

    auto& link = row.AddComponent<PrivacyPolicy>();
    link.SetPrivacyPolicyButton(&button);
    const auto* settings = builder.Assets.Get<PrivacyPolicySettings>("PrivacyPolicy");
    if (!settings) engine::Log::Error("The settings page has no privacy-policy address");
    link.SetSettings(settings);
}

void BuildSettingsPage(const Builder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "SettingsPage");
    AddMainMenuPage(builder, page, "Settings", "Settings").ShowBackButton = true;

    GameObject& panel = AddCentered(page, "Panel", {600, 740}, {0, -40});
    AddPanel(panel);
    SettingRow<SetSound>(panel, "Sound", "icon_sound", "Sound", -90);
    SettingRow<SetMusic>(panel, "Music", "icon_music", "Music", -230);
    SettingRow<SetVibration>(panel, "Vibration", "icon_vibration", "Vibration", -370);
    SettingRow<SetJoistick>(panel, "Joystick", "icon_joystick", "Joystick", -510);
    PrivacyRow(builder, panel, -650);
}

/// A page of upgrade categories, filled from the MenuUpgradesDataHolder asset of its name.
void BuildUpgradesHolderPage(const Builder& builder, GameObject& pages, const std::string& name) {
    GameObject& page = PageObject(pages, name + "Page");
    MainMenuPage& menuPage = AddMainMenuPage(builder, page, name, name);
    menuPage.ShowBackButton = true;
    menuPage.ShowGems = true;
    BuildUpgradePage(page, builder.Assets, name, builder.ButtonPress);
}

} // namespace

MainMenuSceneButtons BuildMainMenuScene(engine::Scene& scene, engine::AssetCache& assets) {
    Builder builder{assets, assets.Get<engine::AnimatorController>("ButtonPress")};
    if (!builder.ButtonPress) engine::Log::Error("The main menu's buttons have no press animation");

    scene.CreateRoot("SceneContainer").AddComponent<DI::SceneContainer>();
    // One camera unit per canvas unit of the 720 × 1280 layout, so whatever projects a menu
    // element's position through the camera (the tutorial's speech bubbles) lands on that element.
    AddCamera(scene).GetComponent<engine::Camera>()->SetOrthographicSize(1280 / 2.0f);
    // Ahead of every menu part that shows the visits left.
    scene.CreateRoot("VisitsCheck").AddComponent<CheckVisitsLeft>();

    GameObject& canvas = AddCanvas(scene, "MenuCanvas");
    canvas.AddComponent<CanvasExpand>();
    GameObject& menu = AddStretched(canvas, "MainMenu");
    // The room fills the whole screen, notch included; everything the player reads or taps stays
    // inside the safe area.
    GameObject& background = AddStretched(menu, "Background");
    AddPicture(background, "bg_menu_bedroom");
    GameObject& safeArea = AddStretched(menu, "SafeArea");
    safeArea.AddComponent<SafeArea>();

    GameObject& pages = AddStretched(safeArea, "Pages");
    MainMenuSceneButtons buttons = BuildMainPage(builder, pages);
    BuildSettingsPage(builder, pages);
    for (const char* name : {"Upgrades", "Towers", "Heroes"}) BuildUpgradesHolderPage(builder, pages, name);
    BuildVisitingPage(builder, pages);

    MainMenuController::Header header = BuildHeader(builder, safeArea);
    header.Background = &background;
    // Over the pages and the header, which its spotlight shades.
    BuildMenuTutorial(builder, menu);
    menu.AddComponent<MainMenuController>().SetHeader(header);
    return buttons;
}
