#include "Game/Grid/NightCollection.h"
#include "Scenes/MainMenuParts.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/SceneWidgets.h"
#include "UI/GameProgressionIndicator.h"
#include "UI/MainMenu/MainMenuPage.h"
#include "UI/MainMenu/MainPage.h"
#include "UI/MainMenu/MenuNavigator.h"
#include "UI/Palette.h"
#include "UI/UIVisitButtonController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <string>
#include <vector>

namespace {

using namespace SceneWidgets;
using namespace MainMenuParts;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PrimaryButtonSize{460, 200};
using namespace MainPageLayout;
// Depths below the safe area's top edge (the header is 128 tall).
constexpr float LogoY = 152 + 88;
constexpr float TaglineY = 340 + 30;
constexpr float StatusY = 420 + 60;
// The toys stand on the rug, either side of the play button and clear of it.
constexpr Vector2 ToySize{110, 110};
constexpr float ToyX = 460 / 2.0f + 12 + 110 / 2.0f;

/// One chapter's look on the main page: its rug and the toys either side of the play button.
struct ChapterLook {
    int Chapter;
    const char* Carpet;
    const char* LeftToy;
    const char* RightToy;
};
constexpr ChapterLook ChapterLooks[] = {
    {0, "menu_carpet_bedroom", "deco_toy_blocks", "deco_toy_ball"},
    {1, "menu_carpet_attic", "deco_attic_trunk", "deco_attic_lantern"},
};

/// An element anchored at the bottom middle of `parent`, its centre `height` above that edge.
GameObject& FromBottom(GameObject& parent, const std::string& name, Vector2 size, float x, float height) {
    return AddElement(parent, name, {0.5f, 0}, {0.5f, 0}, size, {x, height});
}

/// Moves `object`'s anchor to the bottom middle of its parent, its centre `height` above that edge.
GameObject& PinToBottom(GameObject& object, float x, float height) {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition({x, height});
    return object;
}

/// An element anchored at the top middle of `parent`, its centre `depth` below that edge.
GameObject& FromTop(GameObject& parent, const std::string& name, Vector2 size, float depth) {
    return AddElement(parent, name, {0.5f, 1}, {0.5f, 1}, size, {0, -depth});
}

/// The rug and every chapter's toys (each shown only on its own chapter), and the panel with the
/// chapter and the night, all kept up to date by the progression indicator.
void BuildStanding(const Builder& builder, GameObject& page) {
    GameObject& carpet = FromBottom(page, "Carpet", {720, 260}, 0, PlayButtonY);
    engine::UIImage& carpetImage = AddPicture(carpet, ChapterLooks[0].Carpet);

    std::vector<GameProgressionIndicator::ProgressionLevel> levels;
    for (const ChapterLook& look : ChapterLooks) {
        GameProgressionIndicator::ProgressionLevel level;
        level.Level = look.Chapter;
        level.Carpet = look.Carpet;
        const std::string prefix = "Chapter" + std::to_string(look.Chapter + 1);
        for (auto [toy, x] : {std::pair{look.LeftToy, -ToyX}, std::pair{look.RightToy, ToyX}}) {
            GameObject& decoration =
                FromBottom(page, prefix + "Toy" + (x < 0 ? "Left" : "Right"), ToySize, x, PlayButtonY - 20);
            AddPicture(decoration, toy);
            decoration.SetActive(false);
            level.EnableElements.push_back(decoration.GetWeak());
        }
        levels.push_back(std::move(level));
    }

    GameObject& status = FromTop(page, "Status", {520, 120}, StatusY);
    AddPanel(status).SetCornerRadius(28);
    engine::Text& chapter =
        AddLabel(AddElement(status, "Chapter", {0, 0.5f}, {1, 1}, {-40, -8}, {0, -4}), "", 36, Palette::Text);
    engine::Text& night =
        AddLabel(AddElement(status, "Night", {0, 0}, {1, 0.5f}, {-40, -8}, {0, 6}), "", 30, Palette::DreamDust);

    auto& indicator = status.AddComponent<GameProgressionIndicator>();
    indicator.SetTexts(&chapter, &night);
    const auto* chapters = builder.Assets.Get<NightCollection>("Default");
    if (!chapters) engine::Log::Error("The main page has no chapters to show the standing in");
    indicator.SetNightCollection(chapters);
    indicator.SetCarpetImage(&carpetImage);
    indicator.SetProgressionLevels(std::move(levels));
}

/// The visit button: its caption above the visits left.
void BuildVisitButton(const Builder& builder, GameObject& page) {
    GameObject& button = CaptionedButton(builder, page, "VisitingButton", "ui_button_secondary", SecondaryButtonSize,
                                         {0, 0}, "icon_visit", "Visit", 30, Palette::Text);
    PinToBottom(button, SecondaryColumnX, LowerRowY);
    // The caption moves up to make room for the count below it.
    engine::RectTransform& caption = engine::RectTransform::Of(*button.FindChild("Caption"));
    caption.SetAnchors({0, 0.42f}, {1, 1});
    const Vector2 captionPosition = caption.AnchoredPosition();
    caption.SetAnchoredPosition({captionPosition.x, -6});
    engine::Text& visitsLeft =
        AddLabel(AddElement(button, "VisitsLeft", {0, 0}, {1, 0.42f}, caption.SizeDelta(), {captionPosition.x, 10}), "",
                 26, Palette::Good);
    button.AddComponent<UIVisitButtonController>().SetVisitsLeftText(&visitsLeft);
    button.AddComponent<MenuNavigator>().SetMenuPageTag(builder.Tag("Visiting"));
}

/// Upgrades, Towers and Heroes: two rows of two with the visit button.
void BuildPageButtons(const Builder& builder, GameObject& page) {
    struct Target {
        const char* TagName;
        const char* Icon;
        float X;
        float Y;
    };
    const Target targets[] = {{"Upgrades", "icon_upgrades", -SecondaryColumnX, UpperRowY},
                              {"Towers", "icon_towers", SecondaryColumnX, UpperRowY},
                              {"Heroes", "icon_heroes", -SecondaryColumnX, LowerRowY}};
    for (const Target& target : targets) {
        GameObject& button =
            CaptionedButton(builder, page, std::string(target.TagName) + "Button", "ui_button_secondary",
                            SecondaryButtonSize, {0, 0}, target.Icon, target.TagName, 30, Palette::Text);
        PinToBottom(button, target.X, target.Y);
        button.AddComponent<MenuNavigator>().SetMenuPageTag(builder.Tag(target.TagName));
    }
    BuildVisitButton(builder, page);
}

/// The play or the tutorial button, whichever the main page offers, on the same spot.
GameObject& LeaveMenuButton(const Builder& builder, GameObject& page, const std::string& name,
                            const std::string& caption, float captionSize) {
    GameObject& button = CaptionedButton(builder, page, name, "ui_button_primary", PrimaryButtonSize, {0, 0},
                                         "icon_play", caption, captionSize, Palette::NightBackground);
    return PinToBottom(button, 0, PlayButtonY);
}

} // namespace

namespace MainMenuParts {

MainMenuSceneButtons BuildMainPage(const Builder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "MainPage");
    // The main page carries the header settings of a main-menu page alongside the play/tutorial
    // choice; only the former has the tag, so the controller opens the page through it.
    auto& menuPage = AddMainMenuPage(builder, page, "Main", "");
    menuPage.ShowSettings = true;
    menuPage.ShowGems = true;

    // The title's top-anchored block (logo, tagline, standing) and the bottom-anchored buttons
    // leave a gap between them on every screen from a notched phone to a 3:4 tablet.
    AddPicture(FromTop(page, "Logo", {600, 177}, LogoY), "ui_title_nightgate");
    GameObject& tagline = FromTop(page, "Tagline", {500, 60}, TaglineY);
    AddPanel(tagline).SetCornerRadius(30);
    AddLabel(AddStretched(tagline, "Text"), "Guard the door to the dream", 28, Palette::Text);
    BuildStanding(builder, page);

    MainMenuSceneButtons buttons;
    buttons.PlayButton = &LeaveMenuButton(builder, page, "PlayButton", "PLAY", 64);
    buttons.TutorialButton = &LeaveMenuButton(builder, page, "TutorialButton", "TUTORIAL", 44);
    page.AddComponent<MainPage>().SetButtons(buttons.PlayButton, buttons.TutorialButton);

    BuildPageButtons(builder, page);
    return buttons;
}

} // namespace MainMenuParts
