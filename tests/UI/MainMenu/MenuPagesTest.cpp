/*
 * Drives a stack of menu pages through its controllers and checks which pages are open, which one
 * is visible and which show or hide events fire. A shared fixture template builds a scene of
 * tagged pages, records their state changes and then adds the controller, so even the hides done
 * at creation are recorded. Stack moves are written as a table of commands run against that
 * fixture, and further fixtures add a header or a clickable navigator button. Time passes only
 * through explicit calls of Frame, which lets a test look at the state before and after the first
 * one.
 */
#include "Data/Tags/Menu/MenuPageTag.h"
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/MainMenu/BaseMenuController.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/MainMenuController.h"
#include "UI/MainMenu/MainMenuPage.h"
#include "UI/MainMenu/MenuNavigator.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

/// A controller object with one page per name, each tagged with the tag of its name. Every
/// StateChanged is written down as "+Name" (shown) or "-Name" (hidden).
template <class Controller, class Page> class PageStackBed : public ::testing::Test {
protected:
    // Pages are created and subscribed to before the controller is added, because the controller
    // hides them when it is created and those first "-Name" events have to be recorded. A derived
    // fixture adds its own objects through Configure, still within the scene load.
    void Build(const std::vector<std::string>& names) {
        // The names are captured by value, so the registered builder holds its own copy and does
        // not depend on the caller's argument.
        engine.Scenes().Register("Menu", [this, names](Scene& scene) {
            GameObject& root = scene.CreateRoot("Menu");
            for (const std::string& name : names) {
                GameObject& object = root.AddChild(name);
                auto& page = object.AddComponent<Page>();
                page.SetTag(&Tag(name));
                page.StateChanged.Add([this](BaseMenuPage& changed) {
                    events.push_back((changed.GetGameObject().ActiveSelf() ? "+" : "-") +
                                     changed.GetGameObject().Name());
                });
                // Keeps the order of the names, so pages[1] is the page of the second name given
                // to Build.
                pages.push_back(&page);
            }
            // Assigned before Configure runs, since an override may already call the controller.
            controller = &root.AddComponent<Controller>();
            Configure(root);
        });
        engine.Scenes().LoadScene("Menu");
    }
    // Hook for derived fixtures, called once the pages and the controller exist but before
    // LoadScene returns.
    virtual void Configure(GameObject& /*root*/) {}

    // The tests call this again for a name already tagged and expect the page to be found, so
    // repeated calls with one name have to give a tag the controller treats as the same.
    MenuPageTag& Tag(const std::string& name) { return engine.Assets().Add<MenuPageTag>(name); }
    // A null page becomes "none", which lets a refused move be compared as text like any other
    // result.
    std::string Name(const BaseMenuPage* page) const { return page ? page->GetGameObject().Name() : "none"; }
    // Lists the open pages from bottom to top: opening A and then B gives {"A", "B"}. A page
    // opened twice is listed twice.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (BaseMenuPage* page : controller->OpenPages()) names.push_back(Name(page));
        return names;
    }
    // Walks the pages in creation order, not stack order, and lists each at most once. The
    // pointers in pages are not removed when a page is destroyed, so call this only while all of
    // them are alive.
    std::vector<std::string> Visible() const {
        std::vector<std::string> names;
        for (BaseMenuPage* page : pages)
            if (page->GetGameObject().ActiveSelf()) names.push_back(Name(page));
        return names;
    }

    Engine engine;
    Controller* controller = nullptr;
    std::vector<Page*> pages;
    std::vector<std::string> events;
};

// One move on the stack. Page stays empty for Back, and an empty Page on an open command means
// opening with no tag at all.
struct Command {
    enum Kind { Open, ForceOpen, Back } What;
    std::string Page;
};

// A table row: Setup is run first without checks, then Last is run and its returned page, its
// events and the resulting stack are compared. Returned uses "none" for a null result.
struct StackScript {
    const char* Name;
    std::vector<Command> Setup;
    Command Last;
    std::string Returned;
    std::vector<std::string> EventsOfLast;
    std::vector<std::string> StackAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the script's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const StackScript& script, std::ostream* out) { *out << script.Name; }

class PageStackScript : public PageStackBed<BaseMenuController, BaseMenuPage>,
                        public ::testing::WithParamInterface<StackScript> {
protected:
    BaseMenuPage* Run(const Command& command) {
        switch (command.What) {
        case Command::Open: return controller->OpenPage(TagOrNull(command.Page), false);
        case Command::ForceOpen: return controller->OpenPage(TagOrNull(command.Page), true);
        case Command::Back: return controller->GoBack();
        }
        // Reached only if What holds none of the enumerators; it gives the function a value on
        // every path.
        return nullptr;
    }
    // Turns the empty name into a null tag, which is how the table exercises OpenPage without a
    // tag.
    const MenuPageTag* TagOrNull(const std::string& name) { return name.empty() ? nullptr : &Tag(name); }
};

TEST_P(PageStackScript, MovesThePageStack) {
    const StackScript& script = GetParam();
    Build({"A", "B", "C", "D"});
    for (const Command& command : script.Setup) Run(command);
    // Drops the hides from creation and the events of the setup moves, leaving only what Last
    // causes.
    events.clear();
    BaseMenuPage* returned = Run(script.Last);
    EXPECT_EQ(Name(returned), script.Returned);
    EXPECT_THAT(events, ElementsAreArray(script.EventsOfLast));
    EXPECT_THAT(Stack(), ElementsAreArray(script.StackAfter));
    // The expected visible page follows from the expected stack: its last entry, or nothing when
    // the stack is empty. For {"A", "A"} that is one "A", because Visible lists a page once.
    std::vector<std::string> shown;
    if (!script.StackAfter.empty()) shown.push_back(script.StackAfter.back());
    EXPECT_THAT(Visible(), ElementsAreArray(shown)) << "only the top page is shown";
}

// These short names let the table below read as a sequence of moves. Back needs no page, so it is
// a constant.
const Command Back{Command::Back, {}};
Command Open(std::string page) { return {Command::Open, std::move(page)}; }
Command Force(std::string page) { return {Command::ForceOpen, std::move(page)}; }

// The forced cases show that the bottom page survives. With A, B and C open, Force("D") hides C, B
// and A in that order, drops B and C from the stack and puts D above A, giving {"A", "D"}. No "+B"
// or "+A" appears on the way, so pages uncovered while closing must not be shown briefly. Refused
// moves return null, raise no event and leave the stack as it was.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PageStackScript,
    ::testing::Values(
        StackScript{"TheFirstOpenShowsThePage", {}, Open("B"), "B", {"+B"}, {"B"}},
        StackScript{"OpeningHidesTheTopAndKeepsIt", {Open("A")}, Open("B"), "B", {"-A", "+B"}, {"A", "B"}},
        StackScript{"TheTopPageOpenedAgainStandsTwice", {Open("A")}, Open("A"), "A", {"-A", "+A"}, {"A", "A"}},
        StackScript{"BackFromATwiceOpenedPageShowsItAgain", {Open("A"), Open("A")}, Back, "A", {"-A", "+A"}, {"A"}},
        StackScript{"BackShowsThePageBelow", {Open("A"), Open("B")}, Back, "A", {"-B", "+A"}, {"A"}},
        StackScript{"ForceOverOnePageKeepsItAtTheBottom", {Open("A")}, Force("B"), "B", {"-A", "+B"}, {"A", "B"}},
        StackScript{"BackAfterForceReturnsToTheBottom", {Open("A"), Force("B")}, Back, "A", {"-B", "+A"}, {"A"}},
        StackScript{"ForceClosesFromTheTopDownThenTheKeptPage",
                    {Open("A"), Open("B"), Open("C")},
                    Force("D"),
                    "D",
                    {"-C", "-B", "-A", "+D"},
                    {"A", "D"}},
        StackScript{"AnUnknownTagChangesNothing", {Open("A"), Open("B")}, Open("Nowhere"), "none", {}, {"A", "B"}},
        StackScript{"NoTagChangesNothing", {Open("A")}, Open(""), "none", {}, {"A"}},
        StackScript{"BackWithOnePageChangesNothing", {Open("A")}, Back, "none", {}, {"A"}},
        StackScript{"BackWithNoPageChangesNothing", {}, Back, "none", {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

class BaseMenuControllerTest : public PageStackBed<BaseMenuController, BaseMenuPage> {};

TEST_F(BaseMenuControllerTest, CreationHidesEveryPageOnceAndOpensNothing) {
    Build({"A", "B", "C"});
    EXPECT_THAT(events, ElementsAre("-A", "-B", "-C"));
    EXPECT_TRUE(Stack().empty());
    // A frame is run to show that this controller opens nothing by itself later either, unlike the
    // main menu's controller.
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(BaseMenuControllerTest, APageDeletedBetweenFramesLeavesTheStackAndIsNeverTouchedAgain) {
    Build({"A", "B", "C"});
    controller->OpenPage(&Tag("A"), false);
    controller->OpenPage(&Tag("B"), false);
    // B is the top page here. The frame that follows lets the deletion take effect before the
    // stack is read.
    engine.Destroy(pages[1]->GetGameObject());
    engine.Frame(1.0 / 60);
    EXPECT_THAT(Stack(), ElementsAre("A"));
    EXPECT_EQ(controller->MenuPages().size(), 2u);

    events.clear();
    // The tag still exists but no living page carries it, so opening it has to fail like an
    // unknown tag, without events.
    EXPECT_EQ(controller->OpenPage(&Tag("B"), false), nullptr);
    EXPECT_EQ(Name(controller->OpenPage(&Tag("C"), false)), "C");
    EXPECT_THAT(events, ElementsAre("-A", "+C"));
    EXPECT_EQ(Name(controller->GoBack()), "A");
}

TEST_F(BaseMenuControllerTest, AnUnknownTagIsLoggedByName) {
    Build({"A"});
    LogCapture log;
    controller->OpenPage(&Tag("Missing"), false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No menu page with Missing was not found!"));
}

TEST_F(BaseMenuControllerTest, TryGetMenuPageFindsAPageOfTheLoadedScenesByTag) {
    Build({"A", "B"});
    BaseMenuPage* found = nullptr;
    EXPECT_TRUE(BaseMenuPage::TryGetMenuPage(engine, &Tag("B"), found));
    EXPECT_EQ(found, pages[1]);
    // found still points to B's page from the successful call, so the null check below proves that
    // a failed search resets the output.
    EXPECT_FALSE(BaseMenuPage::TryGetMenuPage(engine, &Tag("Other"), found));
    EXPECT_EQ(found, nullptr);
    // A null tag counts as a misuse of the call and throws, whereas a tag without a page only
    // returns false.
    EXPECT_THROW(BaseMenuPage::TryGetMenuPage(engine, nullptr, found), std::invalid_argument);
}

/// The main menu's controller with its header parts.
class MainMenuControllerTest : public PageStackBed<MainMenuController, MainMenuPage> {
protected:
    void Configure(GameObject& root) override {
        GameObject& header = root.AddChild("Header");
        background = &header.AddChild("Background");
        settings = &header.AddChild("Settings");
        back = &header.AddChild("Back");
        gems = &header.AddChild("Gems");
        title = &header.AddChild("Title").AddComponent<Text>();
        controller->SetHeader({background, settings, back, gems, title});
        // A page of another kind, tagged "Plain".
        GameObject& plain = root.AddChild("Plain");
        // This page is added after the controller, yet OpenPage is expected to find it, so the
        // controller cannot rely on the pages present at the moment it is added. It is not put in
        // pages and its state changes are not recorded.
        plain.AddComponent<BaseMenuPage>().SetTag(&Tag("Plain"));
    }
    void Look(MainMenuPage& page, const std::string& pageTitle, bool bg, bool showSettings, bool showBack,
              bool showGems) {
        page.SetTitle(pageTitle);
        page.ShowBackground = bg;
        page.ShowSettings = showSettings;
        page.ShowBackButton = showBack;
        page.ShowGems = showGems;
    }
    // Encodes the header as four digits for background, settings, back and gems, then the title.
    // "1101 Home" means all but the back button are active and the title reads "Home".
    std::string Header() const {
        std::string parts;
        for (GameObject* part : {background, settings, back, gems}) parts += part->ActiveSelf() ? '1' : '0';
        return parts + " " + title->GetText();
    }
    // The looks are set after the load but before any frame. That is early enough because the
    // controller opens its first page on the first frame and reads the look then.
    void BuildMenu() {
        Build({"Main", "Settings"});
        Look(*pages[0], "Home", true, true, false, true);
        Look(*pages[1], "Settings", false, false, true, false);
    }

    // Filled by Configure during Build and null before it.
    GameObject *background = nullptr, *settings = nullptr, *back = nullptr, *gems = nullptr;
    Text* title = nullptr;
};

TEST_F(MainMenuControllerTest, OpensItsFirstPageBeforeTheFirstFrameWithItsHeader) {
    BuildMenu();
    // Still empty after the load: the opening belongs to the first frame, not to creation.
    EXPECT_TRUE(Stack().empty());
    engine.Frame(1.0 / 60);
    EXPECT_THAT(Stack(), ElementsAre("Main"));
    EXPECT_EQ(Header(), "1101 Home");
}

TEST_F(MainMenuControllerTest, TheHeaderFollowsEveryPageShownByOpenAndBack) {
    BuildMenu();
    engine.Frame(1.0 / 60);
    controller->OpenPage(&Tag("Settings"), false);
    EXPECT_EQ(Header(), "0010 Settings");
    controller->GoBack();
    EXPECT_EQ(Header(), "1101 Home");
}

TEST_F(MainMenuControllerTest, NothingShownLeavesTheHeaderAlone) {
    BuildMenu();
    engine.Frame(1.0 / 60);
    // Only one page is open, so going back is refused; the unknown tag on the next line is refused
    // too. Neither may touch the header.
    controller->GoBack();
    controller->OpenPage(&Tag("Missing"), false);
    EXPECT_EQ(Header(), "1101 Home");
}

TEST_F(MainMenuControllerTest, APageOfAnotherKindIsShownAndLeavesTheHeaderAlone) {
    BuildMenu();
    engine.Frame(1.0 / 60);
    // The page is a BaseMenuPage without title or header flags, so it is opened normally while the
    // header keeps the values of the page before it.
    BaseMenuPage* shown = controller->OpenPage(&Tag("Plain"), false);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    EXPECT_EQ(Header(), "1101 Home");
}

/// A navigator button under a controller with pages A and B (A open).
class MenuNavigatorTest : public PageStackBed<BaseMenuController, BaseMenuPage> {
protected:
    GameObject& NavigatorButton(bool withAnimatedButton) {
        GameObject& object = controller->GetGameObject().AddChild("Nav");
        plain = &object.AddComponent<Button>();
        if (withAnimatedButton) animated = &object.AddComponent<CustomButtonAnimation>();
        // Added after the buttons, so both are already on the object when the navigator is
        // created.
        navigator = &object.AddComponent<MenuNavigator>();
        return object;
    }
    // Every test of this fixture starts with the stack {"A"}.
    void SetUp() override {
        Build({"A", "B"});
        controller->OpenPage(&Tag("A"), false);
    }
    // Set by NavigatorButton; animated stays null when only the plain button is asked for.
    Button* plain = nullptr;
    CustomButtonAnimation* animated = nullptr;
    MenuNavigator* navigator = nullptr;
};

TEST_F(MenuNavigatorTest, WithAnAnimatedButtonItFollowsOnlyThatButtonsClick) {
    LogCapture quiet; // the bare animated button reports its missing animator
    NavigatorButton(true);
    navigator->SetMenuPageTag(&Tag("B"));
    // With both buttons present the plain click must do nothing; listening to both could open the
    // page twice for one press.
    plain->OnClick.Invoke();
    EXPECT_THAT(Stack(), ElementsAre("A"));
    animated->OnClick().Invoke();
    EXPECT_THAT(Stack(), ElementsAre("A", "B"));
}

TEST_F(MenuNavigatorTest, WithOnlyAPlainButtonItOpensAndGoesBack) {
    NavigatorButton(false);
    navigator->SetMenuPageTag(&Tag("B"));
    plain->OnClick.Invoke();
    EXPECT_THAT(Stack(), ElementsAre("A", "B"));
    // Set after a click has already been handled, so the flag has to be honoured at the next
    // click. The tag is still B, which shows that going back takes precedence over it.
    navigator->SetBack(true);
    plain->OnClick.Invoke();
    EXPECT_THAT(Stack(), ElementsAre("A"));
}

TEST_F(MenuNavigatorTest, CloseAllOpensWithForce) {
    controller->OpenPage(&Tag("B"), false);
    NavigatorButton(false);
    navigator->SetMenuPageTag(&Tag("A"));
    navigator->SetCloseAll(true);
    plain->OnClick.Invoke();
    // From {"A", "B"} the forced open closes B, keeps the bottom A and then opens A on top of it,
    // so A stands twice.
    EXPECT_THAT(Stack(), ElementsAre("A", "A"));
}

TEST_F(MenuNavigatorTest, ADestroyedNavigatorNoLongerListens) {
    NavigatorButton(false);
    navigator->SetMenuPageTag(&Tag("B"));
    // Only the navigator component is destroyed; the button lives on and can still be clicked. A
    // count of 0 shows that the handler was removed, not merely ignored.
    engine.Destroy(*navigator);
    engine.Frame(1.0 / 60);
    plain->OnClick.Invoke();
    EXPECT_THAT(Stack(), ElementsAre("A"));
    EXPECT_EQ(plain->OnClick.Count(), 0u);
}

} // namespace
