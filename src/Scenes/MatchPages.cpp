/*
 * Builds the match's menu pages, gameplay, pause and end, and wires their buttons to navigation,
 * room changes and the game-finished report. AddMatchPages gathers what the builders share in a
 * PageBuilder, builds the pages hidden under one "Pages" object, sets their layer and last adds
 * the pause button to the top bar. Pages and navigators are linked by page tags, not by pointers.
 * MatchPagesOptions decides on the restart button, the outcome texts and, through optional
 * callbacks, the end screen component and extras on the end page's exit button.
 * BuildEndScreenRewardTemplate makes the reward row that the end screen refers to by path.
 */
#include "Scenes/MatchPages.h"

#include "Analytics/OnGameFinishedEventHandler.h"
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Game/GameLayers.h"
#include "Room.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Buttons/IButtonClick.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/EndScreenController.h"
#include "UI/MainMenu/EndScreenReward.h"
#include "UI/MainMenu/MenuNavigator.h"
#include "UI/MainMenu/MiniMenuEndScreen.h"
#include "UI/MainMenu/MiniMenuGameplay.h"
#include "UI/Palette.h"
#include "UI/SceneNavigatorCustomButtonUI.h"
#include "UI/SceneReloadHack.h"
#include "Utility/ActionMove.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace {

using namespace SceneWidgets;
using engine::GameObject;
using engine::Vector2;

/// The play button rests at the bottom centre, between the wave panel and the info panel, and,
/// while a wave runs, waits below the screen.
constexpr Vector2 PlayButtonAway{0, -160};
/// Canvas units per second: out of the way in about half a second.
constexpr float PlayButtonSlideSpeed = 600;
// The pages stack these buttons by their centres, so two neighbours need more than 120 units
// between their y values.
constexpr Vector2 WideButtonSize{420, 120};
constexpr float RewardRowHeight = 96;
constexpr float RewardRowSpacing = 16;
// At 0.82 opacity a little of the board still shows through the veil.
constexpr engine::Color Dim = engine::Color::FromHex(0x141833).WithAlpha(0.82f);

/// What every page needs from the scene.
struct PageBuilder {
    // These references are borrowed from AddMatchPages' arguments, and the builder lives only for
    // that call. Button callbacks must therefore capture the handler itself, never the builder.
    engine::AssetCache& Assets;
    OnGameFinishedEventHandler& Finished;
    const MatchPagesOptions& Options;
    const engine::AnimatorController* ButtonPress = nullptr;

    // Looks up a page tag by asset name. A missing one is logged and returned as null, and
    // building goes on, so the log is where a page that cannot be reached shows its cause.
    const MenuPageTag* Tag(const std::string& name) const {
        const MenuPageTag* tag = Assets.Get<MenuPageTag>(name);
        if (!tag) engine::Log::ErrorF("The match has no page tag '{}'", name);
        return tag;
    }
};

// Sets the UI layer on the object and its whole subtree. It must run once the subtree is complete,
// since children added later keep their own layer.
void PutOnUILayer(GameObject& object) {
    object.SetLayer(GameLayers::UI);
    for (const auto& child : object.Children()) PutOnUILayer(*child);
}

// Makes a full-screen page that is already inactive when the caller adds its components and
// children.
GameObject& PageObject(GameObject& pages, const std::string& name) {
    GameObject& page = AddStretched(pages, name);
    // Pages start hidden; the controller opens the first one.
    page.SetActive(false);
    return page;
}

/// A full-screen veil that dims the board and takes every touch, so nothing behind the page can be
/// reached while it shows (the top bar's buttons included).
void AddVeil(GameObject& page) {
    // The veil has to be added before the page's other content, which then draws over it and stays
    // within reach of touches.
    auto& veil = AddStretched(page, "Veil").AddComponent<engine::UIImage>();
    veil.SetColor(Dim);
    // Square corners, so that the veil reaches into the screen's corners too.
    veil.SetCornerRadius(0);
    veil.SetRaycastTarget(true);
}

// Adds a centred line of text at height y from the parent's middle. The box is one and a half
// times the font size, so size 56 gets 84 units of height.
void AddText(GameObject& parent, const std::string& name, const std::string& text, float size, engine::Color color,
             float y, float width = 600) {
    AddLabel(AddCentered(parent, name, {width, size * 1.5f}, {0, y}), text, size, color);
}

// The large captioned button of the pause and end pages. It carries the press animation but no
// action; the caller attaches that.
GameObject& WideButton(const PageBuilder& builder, GameObject& parent, const std::string& name,
                       const std::string& sprite, const std::string& caption, engine::Color captionColor, float y) {
    GameObject& button = AddCentered(parent, name, WideButtonSize, {0, y});
    MakeAnimatedButton(button, sprite, builder.ButtonPress);
    AddLabel(AddStretched(button, "Caption"), caption, 44, captionColor);
    return button;
}

/// Leaves the match for the main menu, reported as abandoned.
GameObject& AddExitButton(const PageBuilder& builder, GameObject& parent, float y) {
    // The button has to exist in its animated form first, because the IButtonClick subscribed to
    // below comes with it.
    GameObject& button = WideButton(builder, parent, "ExitButton", "ui_button_secondary", "MENU", Palette::Text, y);
    OnGameFinishedEventHandler& finished = builder.Finished;
    // Bound before the navigator's own listener, so the report goes out before the room changes.
    button.GetComponent<IButtonClick>()->OnClick().Subscribe(finished, [&finished] { finished.ExitClicked(); });
    button.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(builder.Assets.Get<Room>("MainMenu"));
    return button;
}

/// Plays the night again from its first wave, reported as abandoned. The reload listens to a plain
/// button, whose tint shows the press.
void AddRestartButton(const PageBuilder& builder, GameObject& parent, float y) {
    GameObject& button = AddCentered(parent, "RestartButton", WideButtonSize, {0, y});
    AddPicture(button, "ui_button_primary", true);
    AddLabel(AddStretched(button, "Caption"), "TRY AGAIN", 44, Palette::NightBackground);
    auto& click = button.AddComponent<engine::Button>();
    OnGameFinishedEventHandler& finished = builder.Finished;
    // Subscribed before SceneReloadHack is added, for the same reason as on the exit button: the
    // report has to precede the reload.
    click.OnClick.Subscribe(finished, [&finished] { finished.RestartClicked(); });
    button.AddComponent<SceneReloadHack>().SetRoom(builder.Assets.Get<Room>("Game"));
}

// Builds the page shown during play and returns its play button. It has no veil, so the board
// stays visible and open to touches.
GameObject& BuildGameplayPage(const PageBuilder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "GameplayPage");
    GameObject& play = AddElement(page, "PlayButton", {0.5f, 0}, {0.5f, 0}, MatchPlayButtonSize, MatchPlayButtonRest);
    MakeAnimatedButton(play, "ui_button_round", builder.ButtonPress);
    AddPicture(AddCentered(play, "Icon", {120, 120}, {8, 0}), "icon_play");
    auto& slide = play.AddComponent<ActionMove>();
    // The resting place is the same constant the button was created with, so the slide starts from
    // where the button already stands.
    slide.SetPositions(MatchPlayButtonRest, PlayButtonAway);
    slide.SetSpeed(PlayButtonSlideSpeed);

    auto& gameplay = page.AddComponent<MiniMenuGameplay>();
    gameplay.SetTag(builder.Tag("Gameplay"));
    gameplay.SetPlayButton(&play, &slide);
    return play;
}

// Reached through the "Pause" tag, which AddPauseButton gives to its navigator as well; the two
// must keep using the same tag.
void BuildPausePage(const PageBuilder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "PausePage");
    page.AddComponent<BaseMenuPage>().SetTag(builder.Tag("Pause"));
    AddVeil(page);

    GameObject& panel = AddCentered(page, "Panel", {560, 700});
    AddPanel(panel);
    AddPicture(AddCentered(panel, "Emblem", {128, 128}, {0, 250}), "icon_pause");
    AddText(panel, "Title", "Paused", 56, Palette::Text, 150);
    AddText(panel, "Hint", "The nightmares hold still.", 28, Palette::SecondaryText, 90, 520);

    GameObject& resume =
        WideButton(builder, panel, "ResumeButton", "ui_button_primary", "RESUME", Palette::NightBackground, -20);
    // Goes back instead of naming a page, so the button needs no tag of its own.
    resume.AddComponent<MenuNavigator>().SetBack(true);
    // With a restart button the exit moves down a place, to -290. Its lower edge is then at -350,
    // which is the panel's own edge, so the panel must grow before another button fits.
    if (builder.Options.OffersRestart) {
        AddRestartButton(builder, panel, -160);
        AddExitButton(builder, panel, -290);
    } else {
        AddExitButton(builder, panel, -160);
    }
}

/// The outcome's picture and words, switched on by the end screen.
GameObject& OutcomeScreen(GameObject& panel, const std::string& name, const std::string& emblem,
                          const std::string& title, engine::Color titleColor, const std::string& line) {
    // Both outcomes fill the same area of the panel, so they start hidden and at most one should
    // be switched on.
    GameObject& screen = AddStretched(panel, name);
    AddPicture(AddCentered(screen, "Emblem", {220, 220}, {0, 330}), emblem);
    AddText(screen, "Title", title, 54, titleColor, 180, 580);
    AddText(screen, "Line", line, 30, Palette::SecondaryText, 120, 560);
    screen.SetActive(false);
    return screen;
}

void BuildEndPage(const PageBuilder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "EndPage");
    page.AddComponent<MiniMenuEndScreen>().SetTag(builder.Tag("EndScreen"));
    AddVeil(page);

    // The panel sits at -40 and the emblem at 330 inside it, so 290 puts the glow's centre right
    // behind the emblem. Added before the panel, it is drawn beneath it and rises above its upper
    // edge. Moving the panel or the emblem means moving this too.
    GameObject& winBackground = AddCentered(page, "WinBackground", {520, 520}, {0, 290});
    AddPicture(winBackground, "ui_end_glow");
    winBackground.SetActive(false);

    GameObject& panel = AddCentered(page, "Panel", {600, 900}, {0, -40});
    AddPanel(panel);
    const MatchPagesOptions& options = builder.Options;
    GameObject& win = OutcomeScreen(panel, "WinScreen", "emblem_win", options.WinTitle, Palette::Good, options.WinLine);
    GameObject& lose =
        OutcomeScreen(panel, "LoseScreen", "emblem_lose", options.LoseTitle, Palette::Danger, options.LoseLine);

    // Room for two reward rows and the gap between them: 2 * 96 + 16 = 208. Centred at -20 it ends
    // at -124, clear of the first button, whose top is at -190.
    GameObject& holder = AddCentered(panel, "Rewards", {440, 2 * RewardRowHeight + RewardRowSpacing}, {0, -20});
    auto& column = holder.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(RewardRowSpacing);
    column.SetChildAlignment(engine::LayoutAlignment::UpperCenter);

    const bool restart = options.OffersRestart;
    if (restart) AddRestartButton(builder, panel, -250);
    // Without a restart button the exit takes its place at -250 instead of leaving a gap.
    GameObject& exit = AddExitButton(builder, panel, restart ? -380 : -250);
    // An optional hook for the end page's exit only; the pause page's exit is left alone. It runs
    // when the button already has its report and its room, so listeners added here come after
    // those.
    if (options.FurnishEndPageExit) options.FurnishEndPageExit(exit);

    // The option may supply its own end screen component on the page. Whichever is used gets the
    // same screens and reward setup below, so a replacement must return a reference to an
    // EndScreenController.
    EndScreenController& controller =
        options.AddEndScreen ? options.AddEndScreen(page) : page.AddComponent<EndScreenController>();
    controller.SetScreens(&winBackground, &win, &lose);
    controller.SetRewardModel(EndScreenRewardTemplatePath, &holder);
}

/// Opens the pause page over the gameplay page; the top bar stays under every page's veil.
void AddPauseButton(const PageBuilder& builder, GameObject& topBar) {
    GameObject& pause = AddElement(topBar, "PauseButton", {1, 0.5f}, {1, 0.5f}, RoundButtonSize, {-76, 6});
    MakeRoundButton(pause, "icon_pause", builder.ButtonPress);
    pause.AddComponent<MenuNavigator>().SetMenuPageTag(builder.Tag("Pause"));
    // The top bar lies outside the "Pages" object, so the layer pass over the pages does not reach
    // this button.
    PutOnUILayer(pause);
}

} // namespace

MatchPagesParts AddMatchPages(GameObject& canvas, GameObject& topBar, engine::AssetCache& assets,
                              OnGameFinishedEventHandler& finished, const MatchPagesOptions& options) {
    // The options are read only while building, but the buttons keep a reference to `finished`,
    // which must live as long as they can be clicked.
    PageBuilder builder{assets, finished, options, assets.Get<engine::AnimatorController>("ButtonPress")};
    GameObject& pages = AddStretched(canvas, "Pages");
    MatchPagesParts parts;
    parts.PlayButton = &BuildGameplayPage(builder, pages);
    BuildPausePage(builder, pages);
    BuildEndPage(builder, pages);
    // Runs after all pages are built, so it also covers whatever the option callbacks added to the
    // end page.
    PutOnUILayer(pages);
    AddPauseButton(builder, topBar);
    return parts;
}

void BuildEndScreenRewardTemplate(GameObject& root) {
    // As wide as the end page's reward column and one RewardRowHeight tall, so two rows fill the
    // column exactly.
    engine::RectTransform::Of(root).SetSizeDelta({440, RewardRowHeight});
    root.AddComponent<engine::CanvasGroup>();
    // The first child rises into place; the row itself stays where the column puts it.
    GameObject& content = AddStretched(root, "Content");
    // A radius of half the height, 48, gives the row fully round ends.
    AddPanel(content).SetCornerRadius(RewardRowHeight / 2);
    AddPicture(AddElement(content, "Icon", {0, 0.5f}, {0, 0.5f}, {72, 72}, {60, 0}), "icon_essence");
    // The amount is 440 - 120 = 320 wide and shifted 40 right, so it covers 100 to 420, just after
    // the icon's end at 96. It stays empty until an amount is set.
    engine::Text& amount = AddLabel(AddElement(content, "Amount", {0, 0}, {1, 1}, {-120, 0}, {40, 0}), "", 48,
                                    Palette::DreamEssence, engine::HorizontalAlignment::Left);
    root.AddComponent<EndScreenReward>().SetAmountText(&amount);
    PutOnUILayer(root);
}
