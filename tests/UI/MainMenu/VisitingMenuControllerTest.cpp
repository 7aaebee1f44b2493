/*
 * Follows a search for an opponent on the visiting page from the click, through the flicker of
 * names, to the loading of the visit room, and checks the ways to call it off. The scene builder
 * wires the controller to a button, an image and texts that the tests read directly. A search has
 * two phases: IsSearching() holds for the first, then the button is put away and the chosen
 * opponent shows for about a second before the load. Time passes only through Frames(), at 60
 * frames to the second.
 */
#include "UI/MainMenu/VisitingMenuController.h"

#include "Game/VisitingSystem/PlayerDatabase.h"
#include "RoomTestBed.h"
#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace engine;

namespace {

/// A visiting page over room "A", searching among three players; a search that ends loads room "B".
class VisitingMenuControllerTest : public RoomTestBed {
protected:
    VisitingMenuControllerTest() {
        // Fills the database through its JSON reader, under the field names that reader expects.
        from_json(
            nlohmann::json{{"_players", {{{"_name", "Moonpie"}}, {{"_name", "Glowworm"}}, {{"_name", "Yawnsmith"}}}}},
            players);
        // The builder runs when LoadScene is called, not here; until then the widget pointers of
        // the fixture are null.
        engine.Scenes().Register("VisitingPage", [this](Scene& scene) {
            GameObject& page = scene.CreateRoot("VisitingPage");
            menuPage = &page.AddComponent<BaseMenuPage>();
            GameObject& buttonObject = page.AddChild("Search");
            button = &buttonObject.AddComponent<Button>();
            buttonImage = &buttonObject.AddComponent<UIImage>();
            buttonText = &buttonObject.AddChild("Label").AddComponent<Text>();
            avatar = &page.AddChild("Avatar").AddComponent<UIImage>();
            opponent = &page.AddChild("Name").AddComponent<Text>();
            controller = &page.AddComponent<VisitingMenuController>();
            controller->SetPlayers(&players);
            controller->SetButton(button);
            controller->SetButtonSprites("button_search", "button_cancel");
            controller->SetOpponent(avatar, opponent);
            controller->SetAvatarSprites("avatar_locked", "avatar_searching");
            controller->SetVisitRoom(RoomNamed("B"));
        });
        Manager();
        engine.Scenes().LoadScene("VisitingPage");
        Frames(1);
    }

    bool Saw(const std::string& what) {
        const auto& seen = Sequence();
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }
    // Either sign will do: the load may be running now, or may have started and finished, in which
    // case only the recorded sequence still shows it.
    bool VisitRoomRequested() { return Manager().IsLoading() || Saw("BeforeLoadingScreen"); }
    bool NameIsAPlayer() {
        return std::any_of(players.Players().begin(), players.Players().end(),
                           [this](const PlayerDatabase::Player& p) { return p.Name() == opponent->GetText(); });
    }
    /// Frames until the search's final second begins; the game time it took, and when the first name showed.
    double SearchUntilLocked(double* firstName = nullptr) {
        // The limit of 600 frames, ten seconds, keeps a search that never ends from hanging the
        // test. The caller sets firstName to a negative value, which marks it as not yet recorded,
        // so later names do not overwrite the first time.
        double elapsed = 0;
        for (int frame = 0; controller->IsSearching() && frame < 600; ++frame) {
            Frames(1);
            elapsed += 1.0 / 60;
            if (firstName && *firstName < 0 && !opponent->GetText().empty()) *firstName = elapsed;
        }
        return elapsed;
    }
    // The avatar is left out on purpose of this check's scope: a cancel in the final second keeps
    // the locked picture, so its sprite depends on when the search ended.
    void ExpectIdle() {
        EXPECT_FALSE(controller->IsSearching());
        EXPECT_EQ(buttonText->GetText(), "SEARCH");
        EXPECT_EQ(buttonImage->Sprite(), "button_search");
        EXPECT_EQ(opponent->GetText(), "");
    }

    PlayerDatabase players;
    BaseMenuPage* menuPage = nullptr;
    Button* button = nullptr;
    UIImage* buttonImage = nullptr;
    Text* buttonText = nullptr;
    UIImage* avatar = nullptr;
    Text* opponent = nullptr;
    VisitingMenuController* controller = nullptr;
};

TEST_F(VisitingMenuControllerTest, AClickSearchesTwoOrThreeSecondsThenTheVisitLoadsASecondLater) {
    button->OnClick.Invoke();
    EXPECT_TRUE(controller->IsSearching()) << "searching as soon as the click returns";
    EXPECT_EQ(buttonText->GetText(), "CANCEL");
    EXPECT_EQ(buttonImage->Sprite(), "button_cancel");
    EXPECT_EQ(avatar->Sprite(), "avatar_searching");

    double firstName = -1;
    const double searched = SearchUntilLocked(&firstName);
    EXPECT_GE(searched, 2.0);
    // Two frames of slack on the upper bound, because time advances in whole frames.
    EXPECT_LE(searched, 3.0 + 2.0 / 60);
    // At 1/60 a frame, three frames are 0.05 seconds, so the first name may appear on the fourth
    // frame at the earliest.
    EXPECT_GE(firstName, 0.06);
    EXPECT_TRUE(NameIsAPlayer()) << opponent->GetText();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(avatar->Sprite(), "avatar_locked");

    // 55 frames are about 0.92 seconds and the 10 after them make about 1.08, so the request has
    // to fall around the one-second mark.
    Frames(55);
    EXPECT_FALSE(VisitRoomRequested()) << "the locked opponent shows for a second first";
    Frames(10);
    EXPECT_TRUE(VisitRoomRequested());
    Frames(60);
    EXPECT_TRUE(Saw("BeforeRoomLoad B")) << "the visit room is the one that loads";
}

TEST_F(VisitingMenuControllerTest, ASecondClickCancelsAndLoadsNothingAndTheNextClickSearchesAfresh) {
    button->OnClick.Invoke();
    Frames(30);
    button->OnClick.Invoke();
    ExpectIdle();
    // Five seconds outlast the longest search of three plus the final second, so a search that had
    // survived the cancel would have shown itself by now.
    Frames(300);
    EXPECT_FALSE(VisitRoomRequested());
    EXPECT_EQ(opponent->GetText(), "") << "no name flicks on after a cancel";

    button->OnClick.Invoke();
    // The half second searched before the cancel must not count towards this search.
    EXPECT_GE(SearchUntilLocked(), 2.0) << "a fresh search runs its whole length";
}

TEST_F(VisitingMenuControllerTest, HidingThePageCancelsTheSearch) {
    button->OnClick.Invoke();
    Frames(30);
    menuPage->Hide(true);
    // Checked without a frame in between: hiding must cancel at once. Showing the page again must
    // not resume the search either, which the 300 frames below bear out.
    ExpectIdle();
    menuPage->Show(true);
    Frames(300);
    EXPECT_FALSE(VisitRoomRequested());
}

// Hiding the page once the opponent is locked used to leave the button put away for good, so the
// page could never search again.
TEST_F(VisitingMenuControllerTest, ACancelInTheFinalSecondGivesTheButtonBackAndKeepsTheLockedAvatar) {
    button->OnClick.Invoke();
    SearchUntilLocked();
    ASSERT_FALSE(button->GetGameObject().ActiveSelf());
    menuPage->Hide(true);
    // IsSearching() is already false in the final second, so here the label, the button's sprite
    // and the cleared name carry the check.
    ExpectIdle();
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(avatar->Sprite(), "avatar_locked");

    menuPage->Show(true);
    // Two seconds, twice the wait before the load, so a visit still pending would have begun.
    Frames(120);
    EXPECT_FALSE(VisitRoomRequested());
    button->OnClick.Invoke();
    EXPECT_TRUE(controller->IsSearching());
    EXPECT_EQ(avatar->Sprite(), "avatar_searching");
}

} // namespace
