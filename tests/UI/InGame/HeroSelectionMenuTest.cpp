/*
 * Checks which heroes the selection window offers, which one is marked, and what pressing play
 * spawns. Start decides what is owned and which categories remain, provides the services, then
 * loads the scene with the menu. Tests read the window through Entries and WindowShown, press its
 * buttons through Click and look for the spawned hero in the scene. Start must run first in each
 * test, because `menu` is null until then.
 */
#include "Game/Grid/BoardTestBed.h"

#include "Framework/Stats/CategoryElementTag.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/HeroSystem/BaseHero.h"
#include "Game/HeroSystem/HeroController.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/Upgrades.h"
#include "Scenes/HeroParts.h"
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/InGame/HeroSelectionElement.h"
#include "UI/InGame/HeroSelectionMenu.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The Game room's hero selection (offering "Pillowguard", then "Starling") over a board, with
/// permanent upgrades whose categories and purchases each test chooses.
class HeroSelectionMenuTest : public BoardTestBed {
protected:
    /// `owned` are purchased; only `listed` keep a category afterwards (empty: both keep theirs).
    void Start(std::vector<std::string> owned, std::vector<std::string> listed = {"Pillowguard", "Starling"}) {
        // Both categories are listed while the purchases are made, and the list is replaced only
        // afterwards. That lets a test own a hero whose category is no longer there.
        upgrades->SetPermanentUpgradeCategories({Holder("Pillowguard"), Holder("Starling")});
        for (const std::string& name : owned) upgrades->PurchaseCategory(*Tag(name));
        std::vector<const PermanentUpgradeCategoryHolder*> kept;
        for (const std::string& name : listed) kept.push_back(Holder(name));
        upgrades->SetPermanentUpgradeCategories(kept);
        // The services are provided before the load, so they are in place when the hero selection
        // is built.
        Provide(*upgrades);
        Provide(*stats);
        Provide(*range);
        Load([this](engine::Scene& built) { AddHeroSelection(built, engine.Assets()); });
        Provide(*grid);
        Frame();
        menu = scene->FindObjectOfType<UI::HeroSelectionMenu>(true);
    }

    const PermanentUpgradeCategoryHolder* Holder(const std::string& name) {
        return engine.Assets().Get<PermanentUpgradeCategoryHolder>(name);
    }
    const CategoryElementTag* Tag(const std::string& name) { return engine.Assets().Get<CategoryElementTag>(name); }
    // Relies on the window being the first child of the menu's object; adding a child before it
    // would break every check that goes through here.
    engine::GameObject& Window() const { return *menu->GetGameObject().Children()[0]; }
    bool WindowShown() const { return Window().ActiveSelf(); }
    /// The names on the entries, in display order, with a "*" on the marked one.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (HeroSelectionElement* element : menu->SpawnedElements()) {
            const auto* label = element->GetGameObject().GetComponentInChildren<engine::Text>();
            // An entry's mark is its first child, and its being active is what shows the entry as
            // chosen.
            const engine::GameObject* mark = element->GetGameObject().Children()[0].get();
            names.push_back(label->GetText() + (mark->ActiveSelf() ? "*" : ""));
        }
        return names;
    }
    // Invokes the button's handler directly, without a pointer or a raycast, so it works whatever
    // is on screen and says nothing about whether the button can be reached.
    void Click(CustomButtonAnimation& button) { button.OnClick().Invoke(); }
    CustomButtonAnimation& PlayButton() const {
        for (const auto& child : Window().Children())
            if (child->Name() == "PlayButton") return *child->GetComponent<CustomButtonAnimation>();
        // Throws instead of returning, as a reference cannot stand for a missing button; the test
        // then fails with a clear message.
        throw std::logic_error("the window has no play button");
    }
    CustomButtonAnimation& EntryButton(int index) const {
        // `at` throws when the index is past the last entry, so a list shorter than expected fails
        // the test here.
        return *menu->SpawnedElements().at(index)->CustomButtonAnimation();
    }
    // The game is started before the playing state is moved on, so the window is then used with a
    // wave running.
    void StartWave() {
        game->Act(GameAction::StartGame);
        playing->Act(PlayingAction::Playing);
    }
    HeroController& Controller() const { return *scene->FindObjectOfType<HeroController>(); }
    std::vector<BaseHero*> Heroes() const { return scene->FindObjectsOfType<BaseHero>(); }

    engine::LogCapture log;
    // Must stay above the three pointers below: members are initialized in declaration order, and
    // their initializers add components to this object.
    engine::GameObject servicesObject{"services"};
    Upgrades* upgrades = &servicesObject.AddComponent<Upgrades>();
    UpgradeStatsSystem* stats = &servicesObject.AddComponent<UpgradeStatsSystem>();
    RangeDisplayer* range = &servicesObject.AddComponent<RangeDisplayer>();
    UI::HeroSelectionMenu* menu = nullptr;
};

TEST_F(HeroSelectionMenuTest, OwningNoHeroTheWindowStaysHiddenWithoutEntries) {
    Start({});
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(menu->SpawnedElements().empty());
}

TEST_F(HeroSelectionMenuTest, OneOwnedHeroIsOfferedChosenAndSpawnedOnPlay) {
    Start({"Starling"});
    EXPECT_TRUE(WindowShown());
    // The star shows that the only hero is already chosen, so play works without a tap on the
    // entry.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Starling*"}));
    Click(PlayButton());
    Frame();
    ASSERT_EQ(Heroes().size(), 1u);
    EXPECT_EQ(Heroes().front()->GetGameObject().Name(), "Starling");
    // The spawned hero must also be the one the controller holds, not merely an object in the
    // scene.
    EXPECT_EQ(Controller().CurrentHero(), Heroes().front());
    EXPECT_FALSE(WindowShown());
}

TEST_F(HeroSelectionMenuTest, TwoOwnedHeroesAreOfferedInTheMatchOrderAndATapMovesTheChoice) {
    // Bought in the other order: the window follows its own list.
    Start({"Starling", "Pillowguard"});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Pillowguard*", "Starling"}));
    // Index 1 is Starling in display order, although it was the first one bought.
    Click(EntryButton(1));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Pillowguard", "Starling*"}));
    EXPECT_EQ(menu->LastElementSelectedTag(), Tag("Starling"));

    StartWave();
    Click(PlayButton());
    Frame();
    ASSERT_EQ(Heroes().size(), 1u) << "play works while a wave runs too";
    EXPECT_EQ(Heroes().front()->GetGameObject().Name(), "Starling");
    // The hero appears one unit above the centre of the gate's cell.
    EXPECT_EQ(Heroes().front()->GetGameObject().GetTransform().Position(),
              grid->GetCellPosition(grid->Gate()) + engine::Vector2(0, 1));
    EXPECT_FALSE(WindowShown());
}

TEST_F(HeroSelectionMenuTest, AHeroWithoutACategoryCutsTheListAndPlayWaitsForAChoice) {
    Start({"Pillowguard", "Starling"}, {"Pillowguard"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, " no category with tag Starling was found"));
    // No star, unlike the list with one owned hero: once the missing category cuts the list short,
    // the remaining entry is offered but not chosen.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Pillowguard"})) << "nothing is chosen";

    // Play without a choice logs an error, spawns nothing and leaves the window open, so the
    // player can still pick.
    Click(PlayButton());
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No hero is chosen"));
    EXPECT_TRUE(Heroes().empty());
    EXPECT_TRUE(WindowShown());

    // The failed attempt does no lasting harm: choosing the entry and pressing play again in the
    // same window spawns the hero.
    Click(EntryButton(0));
    Click(PlayButton());
    Frame();
    ASSERT_EQ(Heroes().size(), 1u);
    EXPECT_EQ(Heroes().front()->GetGameObject().Name(), "Pillowguard");
    EXPECT_FALSE(WindowShown());
}

} // namespace
