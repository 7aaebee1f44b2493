#include "Scenes/MainMenuScene.h"

#include "Data/Tags/Menu/MenuPageTag.h"
#include "Framework/DI/SceneContainer.h"
#include "Game/VisitingSystem/CheckVisitsLeft.h"
#include "Scenes/SceneWidgets.h"
#include "UI/MainMenu/MainMenuController.h"
#include "UI/MainMenu/MainMenuPage.h"
#include "UI/MainMenu/MainPage.h"
#include "UI/MainMenu/MenuNavigator.h"
#include "UI/Palette.h"
#include "UI/Settings/SetJoistick.h"
#include "UI/Settings/SetMusic.h"
#include "UI/Settings/SetSound.h"
#include "UI/Settings/SetVibration.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

#include <string>

namespace {

using namespace SceneWidgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PrimaryButtonSize{460, 200};
constexpr Vector2 SecondaryButtonSize{300, 131};

/// What one scene build needs everywhere.
struct Builder {
    engine::AssetCache& Assets;
    const engine::AnimatorController* ButtonPress = nullptr;

    const MenuPageTag* Tag(const std::string& name) const {
        const MenuPageTag* tag = Assets.Get<MenuPageTag>(name);
        if (!tag) engine::Log::ErrorF("The main menu has no page tag '{}'", name);
        return tag;
    }
};

/// Which page a page-opening button leads to, and how the page looks.
struct PageInfo {
    const char* TagName;
    const char* Title;
    const char* Icon;
};

/// A wide button with an icon on its left and a caption beside it.
GameObject& CaptionedButton(const Builder& builder, GameObject& parent, const std::string& name,
                            const std::string& sprite, Vector2 size, Vector2 position, const std::string& icon,
                            const std::string& caption, float captionSize, Color captionColor) {
    GameObject& button = MakeAnimatedButton(AddCentered(parent, name, size, position), sprite, builder.ButtonPress);
    float iconSize = size.y * 0.5f;
    float iconLeft = size.y * 0.22f;
    AddPicture(AddElement(button, "Icon", {0, 0.5f}, {0, 0.5f}, {iconSize, iconSize}, {iconLeft + iconSize / 2, 0}),
               icon);
    float textLeft = iconLeft + iconSize;
    AddLabel(AddElement(button, "Caption", {0, 0}, {1, 1}, {-textLeft - iconLeft / 2, 0},
                        {(textLeft - iconLeft / 2) / 2, 0}),
             caption, captionSize, captionColor);
    return button;
}

GameObject& NavigatorTo(GameObject& button, const MenuPageTag* tag) {
    button.AddComponent<MenuNavigator>().SetMenuPageTag(tag);
    return button;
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

MainMenuController::Header BuildHeader(const Builder& builder, GameObject& menu) {
    GameObject& bar = AddHeaderBar(menu);

    MainMenuController::Header header;
    GameObject& back = AddCentered(bar, "BackButton", RoundButtonSize, {-360 + 76, 0});
    MakeRoundButton(back, "icon_back", builder.ButtonPress).AddComponent<MenuNavigator>().SetBack(true);
    header.BackButton = &back;

    GameObject& settings = AddCentered(bar, "SettingsButton", RoundButtonSize, {360 - 76, 0});
    NavigatorTo(MakeRoundButton(settings, "icon_settings", builder.ButtonPress), builder.Tag("Settings"));
    header.SettingsButton = &settings;

    GameObject& title = AddElement(bar, "Title", {0, 0}, {1, 1}, {-320, 0});
    header.Title = &AddLabel(title, "", 48, Palette::Text);
    return header;
}

MainMenuSceneButtons BuildMainPage(const Builder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "MainPage");
    // The main page carries the header settings of a main-menu page alongside the play/tutorial
    // choice; only the former has the tag, so the controller opens the page through it.
    auto& menuPage = AddMainMenuPage(builder, page, "Main", "");
    menuPage.ShowSettings = true;

    AddPicture(AddElement(page, "Logo", {0.5f, 1}, {0.5f, 1}, {620, 183}, {0, -HeaderHeight - 150}),
               "ui_title_nightgate");
    GameObject& tagline = AddElement(page, "Tagline", {0.5f, 1}, {0.5f, 1}, {500, 60}, {0, -HeaderHeight - 275});
    AddPanel(tagline).SetCornerRadius(30);
    AddLabel(AddStretched(tagline, "Text"), "Guard the door to the dream", 28, Palette::Text);

    MainMenuSceneButtons buttons;
    buttons.PlayButton = &CaptionedButton(builder, page, "PlayButton", "ui_button_primary", PrimaryButtonSize, {0, 60},
                                          "icon_play", "PLAY", 64, Palette::NightBackground);
    buttons.TutorialButton = &CaptionedButton(builder, page, "TutorialButton", "ui_button_primary", PrimaryButtonSize,
                                              {0, 60}, "icon_play", "TUTORIAL", 48, Palette::NightBackground);
    page.AddComponent<MainPage>().SetButtons(buttons.PlayButton, buttons.TutorialButton);

    const PageInfo targets[] = {{"Upgrades", "Upgrades", "icon_upgrades"},
                                {"Towers", "Towers", "icon_towers"},
                                {"Heroes", "Heroes", "icon_heroes"},
                                {"Visiting", "Visit", "icon_visit"}};
    for (int i = 0; i < 4; ++i) {
        Vector2 at{i % 2 == 0 ? -165.0f : 165.0f, i < 2 ? -170.0f : -330.0f};
        GameObject& button =
            CaptionedButton(builder, page, std::string(targets[i].TagName) + "Button", "ui_button_secondary",
                            SecondaryButtonSize, at, targets[i].Icon, targets[i].Title, 32, Palette::Text);
        NavigatorTo(button, builder.Tag(targets[i].TagName));
    }
    return buttons;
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

void BuildSettingsPage(const Builder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "SettingsPage");
    AddMainMenuPage(builder, page, "Settings", "Settings").ShowBackButton = true;

    GameObject& panel = AddCentered(page, "Panel", {600, 600}, {0, 40});
    AddPanel(panel);
    SettingRow<SetSound>(panel, "Sound", "icon_sound", "Sound", -90);
    SettingRow<SetMusic>(panel, "Music", "icon_music", "Music", -230);
    SettingRow<SetVibration>(panel, "Vibration", "icon_vibration", "Vibration", -370);
    SettingRow<SetJoistick>(panel, "Joystick", "icon_joystick", "Joystick", -510);
}

/// A page whose content later work adds: the header's title and back button, and its panel.
void BuildTitledPage(const Builder& builder, GameObject& pages, const PageInfo& info) {
    GameObject& page = PageObject(pages, std::string(info.TagName) + "Page");
    AddMainMenuPage(builder, page, info.TagName, info.Title).ShowBackButton = true;
    GameObject& panel = AddCentered(page, "Panel", {640, 900}, {0, -40});
    AddPanel(panel);
    AddPicture(AddElement(panel, "Emblem", {0.5f, 1}, {0.5f, 1}, {160, 160}, {0, -130}), info.Icon)
        .SetColor(Color::White().WithAlpha(0.35f));
}

} // namespace

MainMenuSceneButtons BuildMainMenuScene(engine::Scene& scene, engine::AssetCache& assets) {
    Builder builder{assets, assets.Get<engine::AnimatorController>("ButtonPress")};
    if (!builder.ButtonPress) engine::Log::Error("The main menu's buttons have no press animation");

    scene.CreateRoot("SceneContainer").AddComponent<DI::SceneContainer>();
    AddCamera(scene);
    // Ahead of every menu part that shows the visits left.
    scene.CreateRoot("VisitsCheck").AddComponent<CheckVisitsLeft>();

    GameObject& menu = AddStretched(AddCanvas(scene, "MenuCanvas"), "MainMenu");
    GameObject& background = AddStretched(menu, "Background");
    AddPicture(background, "bg_bedroom_night");

    GameObject& pages = AddStretched(menu, "Pages");
    MainMenuSceneButtons buttons = BuildMainPage(builder, pages);
    BuildSettingsPage(builder, pages);
    const PageInfo titledPages[] = {{"Upgrades", "Upgrades", "icon_upgrades"},
                                    {"Towers", "Towers", "icon_towers"},
                                    {"Heroes", "Heroes", "icon_heroes"},
                                    {"Visiting", "Visiting", "icon_visit"}};
    for (const PageInfo& info : titledPages) BuildTitledPage(builder, pages, info);

    MainMenuController::Header header = BuildHeader(builder, menu);
    header.Background = &background;
    menu.AddComponent<MainMenuController>().SetHeader(header);
    return buttons;
}
