/*
 * Tests the actions that build and evolve towers, both when they succeed and when they cannot. The
 * fixture registers a minimal evolution template and fills an EvolveTower from JSON at a price of
 * 150, so most tests do not depend on shipped prices. Worth is the running sum of what was paid,
 * and an action adds its own cost to it; the checks follow that sum together with the tower's
 * action list.
 */
#include "Game/Grid/TowerTestBed.h"

#include "Game/Grid/DestroyInteractableAction.h"

#include <functional>

namespace {

using towertest::TowerTestBed;

class TowerActionsTest : public TowerTestBed {
protected:
    void SetUp() override {
        LoadBoard();
        engine.Templates().Register("Evolutions/Fixture",
                                    [](engine::GameObject& root) { root.AddComponent<TowerEvolution>(); });
        nlohmann::json{{"_evolutionPrefab", "Evolutions/Fixture"}, {"Cost", 150}, {"_levelRequirement", 1}}.get_to(
            evolve);
    }

    EvolveTower evolve;
};

TEST_F(TowerActionsTest, AnActionOnTheWrongKindOfObjectLogsItsTextAndChangesNothing) {
    BaseTower& tower = BuildTower();
    Cell& cell = *grid->GetCell(2, 1);
    Foundation& foundation = *tower.GetGameObject().Parent()->GetComponent<Foundation>();
    // Each row gives an action a target of a kind it cannot work on, with the error text it must
    // log.
    struct Case {
        const char* name;
        InteractableActionBase* action;
        Interactable* target;
        const char* error;
    } cases[] = {
        {"tower on a cell", &buildTower, &cell, BuildTowerInteractableAction::NotAFoundationError},
        {"tower on a tower", &buildTower, &tower, BuildTowerInteractableAction::NotAFoundationError},
        {"evolve a cell", &evolve, &cell, EvolveTower::NotATowerError},
        {"evolve a foundation", &evolve, &foundation, EvolveTower::NotATowerError},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case: the first two expect the same text, so a shared one would
        // let the first case's message satisfy the second.
        engine::LogCapture log;
        const std::size_t children = c.target->GetGameObject().ChildCount();
        const int worth = c.target->Worth;
        c.action->Activate(*c.target);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(c.target->GetGameObject().ChildCount(), children) << c.name;
        EXPECT_EQ(c.target->Worth, worth) << c.name;
    }
}

// Pins an order that listeners depend on: whoever reads Worth inside OnTowerBuilt sees 0, and the
// price arrives only after the announcement.
TEST_F(TowerActionsTest, BuildingATowerAnnouncesItBeforeItsWorthIsSet) {
    // Starts at -1 so that a listener that was not called cannot pass for one that saw 0.
    int worthWhenAnnounced = -1;
    grid->OnTowerBuilt.Subscribe(*grid, [&](BaseTower& built) { worthWhenAnnounced = built.Worth; });
    BaseTower& tower = BuildTower(120);
    EXPECT_EQ(worthWhenAnnounced, 0);
    EXPECT_EQ(tower.Worth, 120);
    EXPECT_EQ(tower.GetGameObject().GetTransform().LocalPosition(), engine::Vector2(0, 0));
}

TEST_F(TowerActionsTest, EvolvingPlacesTheEvolutionAndHandsTheTowerItsNextActionsWithTheirLock) {
    auto& assets = engine.Assets();
    EvolveTower* first = assets.Get<EvolveTower>("BallistaEvolution1");
    ASSERT_NE(first, nullptr);
    BaseTower& tower = BuildTower();
    tower.SetUpgradeLevel(2, nullptr);
    tower.SetInfos({first, assets.Get<DestroyInteractableAction>("Destroy")});
    // The tower starts in this frame, before the lock of its action is read.
    Frame();
    ASSERT_FALSE(first->IsLocked());

    first->Activate(tower);
    EvolveTower* third = assets.Get<EvolveTower>("BallistaEvolution3");
    // The evolve action's own list takes the place of the old one, so the evolution just bought is
    // gone and the sell action is there once.
    EXPECT_EQ(tower.Infos(), (Interactable::Actions{third, assets.Get<EvolveTower>("BallistaEvolution4"),
                                                    assets.Get<DestroyInteractableAction>("Destroy")}));
    // The tower's level reaches the new actions within Activate, with no frame in between;
    // otherwise the lock read next would not belong to this tower's level.
    EXPECT_EQ(third->CurrentTowerLevel(), 2);
    EXPECT_TRUE(third->IsLocked()) << "its milestone is further up";
    EXPECT_EQ(tower.Worth, 100 + first->Cost);
    // For a base of 10 the new evolution adds 5, already in the same frame.
    EXPECT_FLOAT_EQ(tower.GetBonus(*assets.Get<EvolutionTag>("BallistaDamage"), 10), 5)
        << "the bonus counts from the moment of the evolve";
}

TEST_F(TowerActionsTest, AnEvolutionWhoseTemplateIsMissingKeepsThePriceInTheWorthAndTheActionsAsTheyWere) {
    // Only the template path is replaced; the cost of 150 from SetUp stays.
    nlohmann::json{{"_evolutionPrefab", "Evolutions/Missing"}}.get_to(evolve);
    BaseTower& tower = BuildTower(100);
    tower.SetInfos({&evolve});
    engine::LogCapture log;
    evolve.Activate(tower);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Evolutions/Missing"));
    // 100 for the tower plus 150 for the evolution, added although nothing could be placed.
    EXPECT_EQ(tower.Worth, 250) << "the price paid comes back when the tower is sold";
    EXPECT_EQ(tower.Infos(), Interactable::Actions{&evolve});
    EXPECT_TRUE(tower.GetGameObject().GetComponentsInChildren<TowerEvolution>().empty());
}

} // namespace
