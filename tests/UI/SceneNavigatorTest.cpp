/*
 * Checks that the components which turn a button press or an animation event into a room change
 * load the right room, and load nothing when they have none. LoadMenu() builds a menu scene over
 * room A from a recipe given by the test; Click() then triggers whatever source the named button
 * carries and runs frames until a load would be done. Results are read from the log lines about
 * rooms loaded and unloaded. The tutorial preference has to be set before or after LoadMenu()
 * depending on the test, since the time of the choice is part of what is checked.
 */
#include "RoomTestBed.h"

#include "UI/Buttons/IButtonClick.h"
#include "UI/SceneNavigatorCustomButtonTutorialUI.h"
#include "UI/SceneNavigatorCustomButtonUI.h"
#include "UI/SceneNavigatorUI.h"
#include "UI/SceneReloadHack.h"
#include "Utility/AnimationRoomLoadEvent.h"

#include "engine/ui/Button.h"

namespace {

/// A click source standing in for the animated button.
class ClickSource : public engine::Component, public IButtonClick {
public:
    engine::Event<>& OnClick() override { return _onClick; }

private:
    engine::Event<> _onClick;
};

/// Navigation components on buttons "Unset" (no room) and "Set" of a scene "Menu" that is loaded
/// over room A's scene.
class SceneNavigatorTest : public RoomTestBed {
protected:
    using Build = std::function<void(engine::GameObject&, Room*)>;

    void LoadMenu(Room* room, const Build& build) {
        Manager();
        // The recipe runs twice, with a null room for "Unset" and the given room for "Set", so one
        // recipe yields both the idle and the working button. Room and recipe are captured by
        // value because the engine keeps the builder after this call.
        engine.Scenes().Register("Menu", [room, build](engine::Scene& scene) {
            build(scene.CreateRoot("Unset"), nullptr);
            build(scene.CreateRoot("Set"), room);
        });
        menu = engine.Scenes().LoadScene("Menu");
    }
    /// Clicks the button and runs frames enough for any load to finish.
    void Click(const std::string& name) {
        // The name must be that of a root object of the menu, since the result is dereferenced
        // without a check.
        engine::GameObject* button = nullptr;
        for (auto& root : menu->RootObjects())
            if (root->Name() == name) button = root.get();
        // A button may carry any of three triggers, and those present are fired: a plain button, a
        // ClickSource, or an animation event called by its method name.
        if (auto* plain = button->GetComponent<engine::Button>()) plain->OnClick.Invoke();
        if (auto* source = button->GetComponent<ClickSource>()) source->OnClick().Invoke();
        if (auto* event = button->GetComponent<AnimationRoomLoadEvent>()) {
            EXPECT_TRUE(event->CallMethod("LoadRoom"));
        }
        Frames(120);
    }
    bool Loaded(const std::string& room) { return Log.Contains(engine::LogLevel::Info, "Room : " + room + " Loaded!"); }
    bool AnyLoaded() { return Log.Contains(engine::LogLevel::Info, "Loaded!"); }

    engine::Scene* menu = nullptr;
};

TEST_F(SceneNavigatorTest, ThePlainButtonNavigatorLoadsItsRoomAndNothingWithoutOne) {
    LoadMenu(RoomNamed("B"), [](engine::GameObject& o, Room* room) {
        o.AddComponent<engine::Button>();
        o.AddComponent<SceneNavigatorUI>().SetRoom(room);
    });
    // The unset button goes first, while the log has no load in it; after the set button,
    // AnyLoaded() could no longer tell.
    Click("Unset");
    EXPECT_FALSE(AnyLoaded());
    Click("Set");
    EXPECT_TRUE(Loaded("B"));
    EXPECT_TRUE(Log.Contains("Room : A Unloaded!"));
}

TEST_F(SceneNavigatorTest, TheAnimatedButtonNavigatorLoadsItsRoomAndNothingWithoutOne) {
    LoadMenu(RoomNamed("B"), [](engine::GameObject& o, Room* room) {
        o.AddComponent<ClickSource>();
        o.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(room);
    });
    Click("Unset");
    EXPECT_FALSE(AnyLoaded());
    Click("Set");
    EXPECT_TRUE(Loaded("B"));
}

TEST_F(SceneNavigatorTest, TheReloadButtonLoadsTheCurrentRoomAfresh) {
    LoadMenu(RoomNamed("A"), [](engine::GameObject& o, Room* room) {
        o.AddComponent<engine::Button>();
        o.AddComponent<SceneReloadHack>().SetRoom(room);
    });
    Click("Unset");
    EXPECT_FALSE(AnyLoaded());
    Click("Set");
    // Reloading the current room passes through a room named "Empty", whose unloading is the sign
    // that A was really left and entered again. The count of one on the next line is that reload,
    // as nothing had been logged as loaded before the click.
    EXPECT_TRUE(Log.Contains("Room : Empty Unloaded!"));
    EXPECT_EQ(Log.Count(engine::LogLevel::Info, "Room : A Loaded!"), 1u);
}

TEST_F(SceneNavigatorTest, TheTutorialNavigatorKeepsTheChoiceItMadeAtCreation) {
    LoadMenu(nullptr, [this](engine::GameObject& o, Room* room) {
        // LoadMenu was given no room, so the recipe picks C for "Set" itself; "Unset" keeps a null
        // first room.
        if (!room && o.Name() == "Set") room = RoomNamed("C");
        o.AddComponent<ClickSource>();
        o.AddComponent<SceneNavigatorCustomButtonTutorialUI>().SetRooms(room, RoomNamed("B"));
    });
    // Changed after the navigator was created. With no value stored at creation it settled on its
    // second room, B, and the click must still go there.
    engine.Preferences()->SetInt("gameTutorial", 1);
    Click("Set");
    EXPECT_TRUE(Loaded("B"));
    EXPECT_FALSE(Loaded("C"));
}

// Destroys the four navigators but leaves their buttons, then clicks the buttons. A handler still
// attached would load a room or call into a destroyed component.
TEST_F(SceneNavigatorTest, NavigatorsDestroyedBeforeTheirButtonsNoLongerNavigate) {
    Manager();
    // Filled by the builder through a reference, which is sound because LoadScene runs the builder
    // while this test is still on the stack.
    std::vector<engine::Component*> navigators;
    engine.Scenes().Register("Menu", [this, &navigators](engine::Scene& scene) {
        Room* room = RoomNamed("B");
        engine::GameObject& plain = scene.CreateRoot("Plain");
        plain.AddComponent<engine::Button>();
        plain.AddComponent<SceneNavigatorUI>().SetRoom(room);
        navigators.push_back(plain.GetComponent<SceneNavigatorUI>());
        engine::GameObject& reload = scene.CreateRoot("Reload");
        reload.AddComponent<engine::Button>();
        reload.AddComponent<SceneReloadHack>().SetRoom(room);
        navigators.push_back(reload.GetComponent<SceneReloadHack>());
        engine::GameObject& animated = scene.CreateRoot("Animated");
        animated.AddComponent<ClickSource>();
        animated.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(room);
        navigators.push_back(animated.GetComponent<SceneNavigatorCustomButtonUI>());
        engine::GameObject& tutorial = scene.CreateRoot("Tutorial");
        tutorial.AddComponent<ClickSource>();
        // Both choices get the same room, so a navigator that still reacted would load it
        // whichever way the preference pointed.
        tutorial.AddComponent<SceneNavigatorCustomButtonTutorialUI>().SetRooms(room, room);
        navigators.push_back(tutorial.GetComponent<SceneNavigatorCustomButtonTutorialUI>());
    });
    menu = engine.Scenes().LoadScene("Menu");
    ASSERT_EQ(navigators.size(), 4u);
    for (engine::Component* navigator : navigators) engine.Destroy(*navigator);
    // Lets the destruction take effect before the first click.
    Frames(1);
    for (const char* button : {"Plain", "Reload", "Animated", "Tutorial"}) {
        SCOPED_TRACE(button);
        Click(button);
        EXPECT_FALSE(AnyLoaded());
    }
}

// Adds a start screen whose event has B as its first room, for the tutorial, and C as its second,
// for the menu. The room passed to the recipe is ignored, so both buttons behave alike.
class StartScreenEventTest : public SceneNavigatorTest {
protected:
    void LoadStartScreen() {
        LoadMenu(nullptr, [this](engine::GameObject& o, Room*) {
            o.AddComponent<AnimationRoomLoadEvent>().SetRooms(RoomNamed("B"), RoomNamed("C"));
        });
    }
};

TEST_F(StartScreenEventTest, ItGoesToTheTutorialRoomWhileTheTutorialIsNotDone) {
    LoadStartScreen();
    Click("Set");
    EXPECT_TRUE(Loaded("B"));
    EXPECT_FALSE(Loaded("C"));
}

TEST_F(StartScreenEventTest, ItGoesToTheMenuRoomOnceTheTutorialIsDone) {
    // Zero means the tutorial is done, while a missing value, as in the test above, means it is
    // not. It is stored before the scene is built, so the event finds it at whatever point it
    // looks.
    engine.Preferences()->SetInt("gameTutorial", 0);
    LoadStartScreen();
    Click("Set");
    EXPECT_TRUE(Loaded("C"));
    EXPECT_FALSE(Loaded("B"));
}

} // namespace
