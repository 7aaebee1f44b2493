/*
 * Builds the menu page where the player searches for an opponent to visit: two avatars side by
 * side with a search button below. The objects are placed in their starting look, then
 * VisitingMenuController gets the ones the search changes and the sprites to switch between. The
 * players, the room to visit and the blink clips are looked up by name in the asset cache; a
 * missing one is logged and the page is still built, with null in its place.
 */
#include "Game/VisitingSystem/PlayerDatabase.h"
#include "Room.h"
#include "Scenes/MainMenuParts.h"
#include "Scenes/SceneWidgets.h"
#include "UI/BlinkAnimationController.h"
#include "UI/MainMenu/MainMenuPage.h"
#include "UI/MainMenu/VisitingMenuController.h"
#include "UI/Palette.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace {

using namespace SceneWidgets;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 AvatarSize{200, 200};
// With 200-wide avatars the inner edges lie 60 from the centre on either side, which leaves
// exactly the 120 units of the "VS" label.
constexpr float AvatarX = 160;
constexpr float AvatarY = 110;
// 110 - 100 - 40 = -30. The 60-tall name label then spans 0 to -60, 10 below the avatar's bottom
// edge.
constexpr float NameY = AvatarY - AvatarSize.y / 2 - 40;

// Used for the button's first look and again for the controller's sprites, so the two cannot drift
// apart.
constexpr const char* SearchSprite = "ui_button_primary";
constexpr const char* CancelSprite = "ui_button_danger";
constexpr const char* SearchingAvatar = "avatar_searching";
constexpr const char* FoundAvatar = "avatar_opponent";

/// The player's own avatar, whose eyes blink now and then.
void BuildPlayerAvatar(const MainMenuParts::Builder& builder, GameObject& panel) {
    GameObject& avatar = AddCentered(panel, "PlayerAvatar", AvatarSize, {-AvatarX, AvatarY});
    AddPicture(avatar, "avatar_player");
    // Over the face's eye line; the blink clips squash this child.
    AddPicture(AddCentered(avatar, "Eyes", {67, 25}, {0, 3}), "avatar_eyes");
    const auto* blink = builder.Assets.Get<engine::AnimatorController>("Blink");
    if (!blink) engine::Log::Error("The visiting page's avatar has no blink clips");
    // The animator sits on the avatar while its clips act on the eyes, so the face itself keeps
    // its shape.
    avatar.AddComponent<engine::Animator>().SetController(blink);
    avatar.AddComponent<BlinkAnimationController>();
    AddLabel(AddCentered(panel, "PlayerName", {280, 60}, {-AvatarX, NameY}), "You", 32, Palette::Text);
}

/// The search button: a plain button whose look and caption the search switches.
engine::Button& BuildSearchButton(GameObject& panel) {
    // The controller is handed just the button, so the face and caption that the search switches
    // have to stay reachable from this object.
    GameObject& object = AddCentered(panel, "SearchButton", {420, 150}, {0, -220});
    auto& face = AddPicture(object, SearchSprite, true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    AddLabel(AddElement(object, "Caption", {0, 0}, {1, 1}, {-64, 0}, {0, 4}), VisitingMenuController::SearchText, 48,
             Palette::NightBackground);
    return button;
}

} // namespace

namespace MainMenuParts {

void BuildVisitingPage(const Builder& builder, GameObject& pages) {
    GameObject& page = PageObject(pages, "VisitingPage");
    MainMenuPage& menuPage = AddMainMenuPage(builder, page, "Visiting", "Visiting");
    menuPage.ShowBackButton = true;
    menuPage.ShowGems = true;

    GameObject& panel = AddCentered(page, "Panel", {640, 720}, {0, -40});
    AddPanel(panel);
    AddLabel(AddElement(panel, "Heading", {0, 1}, {1, 1}, {-60, 60}, {0, -70}), "Guard another dreamer's door", 32,
             Palette::SecondaryText);

    BuildPlayerAvatar(builder, panel);
    AddLabel(AddCentered(panel, "Versus", {120, 80}, {0, AvatarY}), "VS", 56, Palette::DreamDust);
    GameObject& opponent = AddCentered(panel, "OpponentAvatar", AvatarSize, {AvatarX, AvatarY});
    engine::UIImage& opponentImage = AddPicture(opponent, SearchingAvatar);
    engine::Text& opponentName =
        AddLabel(AddCentered(panel, "OpponentName", {280, 60}, {AvatarX, NameY}), "", 32, Palette::Text);

    auto& search = page.AddComponent<VisitingMenuController>();
    const auto* players = builder.Assets.Get<PlayerDatabase>("FakePlayers");
    if (!players) engine::Log::Error("The visiting page has no players to search");
    search.SetPlayers(players);
    search.SetButton(&BuildSearchButton(panel));
    search.SetButtonSprites(SearchSprite, CancelSprite);
    search.SetOpponent(&opponentImage, &opponentName);
    // Found comes first, then searching. Both are plain strings, so swapping them would still
    // compile.
    search.SetAvatarSprites(FoundAvatar, SearchingAvatar);
    Room* visitRoom = builder.Assets.Get<Room>("Visiting");
    if (!visitRoom) engine::Log::Error("The visiting page has no room to visit");
    search.SetVisitRoom(visitRoom);
}

} // namespace MainMenuParts
