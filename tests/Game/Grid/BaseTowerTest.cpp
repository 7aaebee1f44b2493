/*
 * Builds towers on a loaded board and checks what they derive from the TowerEvolution components
 * below them, from their upgrade level and from the money spent on them. Evolutions act in two
 * ways: bonus sums are read on demand and match tags by name, while callbacks are checked after a
 * frame and match the tag asset itself. Destroying a tower takes effect at the end of the frame,
 * so a Frame() stands between Destroy and the checks of what it leaves behind.
 */
#include "Game/Grid/TowerTestBed.h"

#include "Framework/Stats/IStatBonus.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/GameStateMachine.h"
#include "Game/PlayingStateMachine.h"

namespace {

using towertest::TowerTestBed;
using Bonus = TowerEvolution::EvolutionBonusType;

class BaseTowerTest : public TowerTestBed {
protected:
    void SetUp() override { LoadBoard(); }
};

TEST_F(BaseTowerTest, SumsTheBonusesOfItsActiveEvolutionsWhoseTagHasTheName) {
    BaseTower& tower = BuildTower();
    const EvolutionTag damage = Tag("Damage");
    // A second asset with the same name as the first. Bonuses compare names, so both add to one
    // sum.
    const EvolutionTag copiedDamage = Tag("Damage");
    const EvolutionTag range = Tag("Range");
    AddEvolution(tower.GetGameObject(), damage, 0.5f, Bonus::Multiply);
    // Deeper below the tower and through a copied tag asset of the same name.
    AddEvolution(*tower.GetGameObject().FindChild("Attacker"), copiedDamage, 3, Bonus::Add);
    AddEvolution(tower.GetGameObject(), range, 1, Bonus::Add);
    // If it counted, the damage sum below would be 108 instead of 8.
    AddEvolution(tower.GetGameObject(), damage, 100, Bonus::Add).GetGameObject().SetActive(false);

    EXPECT_FLOAT_EQ(tower.GetBonus(damage, 10), 8) << "0.5 x 10 + 3; the inactive one does not count";
    // An Add bonus yields just its own value: 1, not 10 + 1. The base passed in matters to
    // Multiply bonuses alone, and a tag without evolutions gives 0.
    EXPECT_FLOAT_EQ(tower.GetBonus(range, 10), 1);
    EXPECT_FLOAT_EQ(tower.GetBonus(Tag("Speed"), 10), 0);
}

TEST_F(BaseTowerTest, TheSumFollowsEveryChangeOfItsEvolutionsWithNoFrameBetween) {
    BaseTower& tower = BuildTower();
    Frame();
    const EvolutionTag damage = Tag("Damage");
    AddEvolution(tower.GetGameObject(), damage, 0.5f, Bonus::Multiply);
    // This first read matters: a sum remembered here would go stale with each change below, and
    // the following checks would show it.
    ASSERT_FLOAT_EQ(tower.GetBonus(damage, 10), 5);

    TowerEvolution& added = AddEvolution(*tower.GetGameObject().FindChild("Attacker"), damage, 3, Bonus::Add);
    EXPECT_FLOAT_EQ(tower.GetBonus(damage, 10), 8) << "added after a first read";
    tower.GetGameObject().FindChild("Attacker")->SetActive(false);
    EXPECT_FLOAT_EQ(tower.GetBonus(damage, 10), 5) << "an object above it deactivated";
    // FindChild has to return the child while it is inactive too, or it could not be switched on
    // again this way.
    tower.GetGameObject().FindChild("Attacker")->SetActive(true);
    added.SetEnabled(false);
    EXPECT_FLOAT_EQ(tower.GetBonus(damage, 10), 5) << "disabled";
    added.SetEnabled(true);
    engine.Destroy(added.GetGameObject());
    EXPECT_FLOAT_EQ(tower.GetBonus(damage, 10), 8) << "it counts until the end of the frame destroys it";
    Frame();
    EXPECT_FLOAT_EQ(tower.GetBonus(damage, 10), 5);
}

TEST_F(BaseTowerTest, AnEvolutionRunsTheCallbackOfItsOwnTagAssetOnlyAndIsAlwaysAnnounced) {
    BaseTower& tower = BuildTower();
    Frame();
    const EvolutionTag ground = Tag("Ground");
    const EvolutionTag copiedGround = Tag("Ground");
    int first = 0, second = 0, announced = 0;
    tower.SubscribeToEvolution(ground, [&] { ++first; });
    tower.SubscribeToEvolution(ground, [&] { ++second; });
    tower.OnEvolved.Subscribe(tower, [&] { ++announced; });

    AddEvolution(tower.GetGameObject(), copiedGround, 1, Bonus::Add);
    // Callbacks are counted after a frame has run, unlike bonus sums, which are right at once.
    Frame();
    EXPECT_EQ(second, 0) << "a copied tag matches bonuses, not callbacks";
    EXPECT_EQ(announced, 1);

    AddEvolution(tower.GetGameObject(), ground, 1, Bonus::Add);
    Frame();
    EXPECT_EQ(first, 0) << "the later subscription replaced it";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(announced, 2);
}

TEST_F(BaseTowerTest, WritesItsWholeLevelIntoEveryEvolveActionAlsoThoseHiddenDuringAWave) {
    EvolveTower offered;
    EvolveTower hidden;
    hidden.IgnoreInPlayingState = true;
    BaseTower& tower = BuildTower();
    // The fraction is cut off, not rounded: 2.9 has to arrive as level 2, where rounding would
    // give 3.
    tower.SetUpgradeLevel(2.9, nullptr);
    tower.SetInfos({&offered, &hidden});
    game->TryAct(GameAction::StartGame);
    playing->TryAct(PlayingAction::Playing);
    // Two actions were set and one is listed, because the one with IgnoreInPlayingState drops out
    // during a wave. The level must reach it all the same, so the tower cannot write through this
    // filtered list.
    ASSERT_EQ(tower.Infos().size(), 1u) << "the fixture needs a running wave";

    Frame();
    EXPECT_EQ(offered.CurrentTowerLevel(), 2);
    EXPECT_EQ(hidden.CurrentTowerLevel(), 2);
}

TEST_F(BaseTowerTest, ItsLevelFollowsTheMenusUntilTheTowerIsGone) {
    UpgradeTag levelTag;
    // A minimal bonus whose value the test can change. The value is a plain field, so changing it
    // tells nobody; the test raises OnPropertyChanged itself.
    struct LevelBonus : IStatBonus {
        const UpgradeTag* tag = nullptr;
        double value = 0;
        const UpgradeTag* Tag() const override { return tag; }
        double Value() const override { return value; }
        StatBonusType Mode() const override { return StatBonusType::Add; }
    } bought;
    bought.tag = &levelTag;
    bought.value = 3;
    // Added before the tower exists: a level that joins the tag later must still pick up earlier
    // bonuses, giving 0 + 3 = 3.
    stats->AddBonus(bought);
    BaseTower& tower = BuildTower();
    tower.SetUpgradeLevel(0, &levelTag);
    Frame();
    EXPECT_DOUBLE_EQ(tower.UpgradeLevel().Value(), 3);

    engine.Destroy(tower.GetGameObject());
    Frame();
    // The probe has the tower's tag but was never registered, so the answer depends on what is
    // still listed under that tag.
    UpgradeableStat probe(0, &levelTag);
    EXPECT_FALSE(stats->UnregisterStat(&probe)) << "the tag still lists the destroyed tower's level";
    // A purchase after the tower is gone recomputes the tag's stats: none of them may be the tower's.
    bought.value = 4;
    bought.OnPropertyChanged.Invoke(bought, "Value");
    // The bonus is a local of this test while the stats service belongs to the fixture, so it is
    // taken out before it goes out of scope.
    stats->RemoveBonus(bought);
}

TEST_F(BaseTowerTest, SellingRefundsTheBuildAndEveryEvolveCost) {
    BaseTower& tower = BuildTower(100);
    EXPECT_EQ(tower.Worth, 100);
    EvolveTower evolve;
    evolve.Cost = 150;
    // Registered before Activate, which needs the template behind the prefab path given in the
    // data below.
    engine.Templates().Register("Evolutions/Fixture",
                                [](engine::GameObject& root) { root.AddComponent<TowerEvolution>(); });
    nlohmann::json data = {{"_evolutionPrefab", "Evolutions/Fixture"}, {"Cost", 150}};
    data.get_to(evolve);
    // Activating adds the evolve cost to the tower's worth: 100 + 150 = 250.
    evolve.Activate(tower);
    EXPECT_EQ(tower.Worth, 250);

    // Read after the evolve, so the difference measured below is the refund alone.
    const int before = wallet.DreamDust().Value();
    engine.Destroy(tower.GetGameObject());
    Frame();
    EXPECT_EQ(wallet.DreamDust().Value(), before + 250);
}

} // namespace
