/*
 * Checks the shipped tower assets against each other rather than the code that uses them:
 * evolutions against the stats their attackers read, action lists against the objects that offer
 * them, and level milestones against the locks in a match. The assets are tied together by name,
 * so a wrong name would load and simply have no effect. Most tests walk the tower kinds and,
 * within a kind, its four evolutions; templates are instantiated on the loaded board where the
 * data sits on their components.
 */
#include "Game/Grid/TowerTestBed.h"

#include "Game/Grid/AttackerStats.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/TowerEvolutionData.h"
#include "Game/Upgrades/CharacterBonus.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/UpgradeInfo.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using towertest::TowerTestBed;

// Prefixes for asset names and template paths, as in "BallistaEvolution1", "BuildBallista" and
// "Towers/Ballista". A new kind added here needs assets under all the names the tests put
// together.
constexpr const char* Kinds[] = {"Ballista", "Teddy", "Plasma"};

// False for a null action too, so a hole in an action list fails the check like a wrong type does.
template <class T> bool Is(const InteractableActionBase* action) { return dynamic_cast<const T*>(action) != nullptr; }

class TowerContentTest : public TowerTestBed {
protected:
    void SetUp() override { LoadBoard(); }

    // Collects evolutions 1 to 4 in order. Results of Get are kept as they come, so callers have
    // to check each entry for null.
    std::vector<EvolveTower*> EvolutionsOf(const std::string& kind) {
        std::vector<EvolveTower*> found;
        for (int n = 1; n <= 4; ++n)
            found.push_back(engine.Assets().Get<EvolveTower>(kind + "Evolution" + std::to_string(n)));
        return found;
    }
};

TEST_F(TowerContentTest, EveryEvolutionImprovesAStatItsTowersAttackerReadsThroughThatTag) {
    // A bonus is matched by tag name: an evolution tagged with a name no stat of its attacker
    // carries would be bought and change nothing.
    for (const std::string kind : Kinds) {
        const AttackerStats* stats = engine.Assets().Get<AttackerStats>(kind);
        ASSERT_NE(stats, nullptr) << kind;
        std::set<std::string> read;
        // The stats are listed by hand: one added to AttackerStats must be added here as well, or
        // an evolution that improves it fails this test. Stats without a tag are skipped, since no
        // evolution can reach them.
        for (const BaseEnemyAttackBehaviour::ComplexStat* stat :
             {&stats->Common.Damage, &stats->Common.AttackSpeed, &stats->Common.AttackRange, &stats->Common.CritChance,
              &stats->Common.TargetCount, &stats->ExtraGroundDamage, &stats->ExtraAirDamage, &stats->CanAttackGround,
              &stats->ExplosionRange, &stats->ExplosionCount, &stats->IgniteDamagePercent})
            if (stat->Tag) read.insert(stat->Tag->Name());
        for (EvolveTower* evolve : EvolutionsOf(kind)) {
            ASSERT_NE(evolve, nullptr) << kind;
            // The tag sits on the template's component and not on the action, so the template has
            // to be built to read it.
            engine::GameObject* built = engine.Instantiate(evolve->EvolutionPrefab(), &grid->GetGameObject());
            ASSERT_NE(built, nullptr) << kind;
            const EvolutionTag* tag = built->GetComponent<TowerEvolution>()->Tag();
            ASSERT_NE(tag, nullptr) << kind;
            // Looks for the name and not the pointer, because a bonus finds its stat by name.
            EXPECT_TRUE(read.count(tag->Name())) << engine.Assets().NameOf(evolve) << " is tagged " << tag->Name();
            engine.Destroy(*built);
        }
    }
}

TEST_F(TowerContentTest, EveryEvolutionLoadsWithItsTemplateRequirementAndTexts) {
    // Spans both loops, so an error logged while any evolution loads or is built fails the count
    // at the end, even if the checks on its fields pass.
    engine::LogCapture log;
    for (const std::string kind : Kinds)
        for (EvolveTower* evolve : EvolutionsOf(kind)) {
            ASSERT_NE(evolve, nullptr) << kind;
            const std::string name = engine.Assets().NameOf(evolve);
            EXPECT_GT(evolve->RequiredLevel(), 0) << name;
            EXPECT_GT(evolve->Cost, 0) << name;
            EXPECT_FALSE(evolve->Name.empty() || evolve->Description.empty() || evolve->Icon.empty()) << name;
            EXPECT_EQ(evolve->PurchaseMethod, PurchaseType::PAY) << name;
            EXPECT_FALSE(evolve->NewInfos().empty()) << name;

            engine::GameObject* built = engine.Instantiate(evolve->EvolutionPrefab(), &grid->GetGameObject());
            ASSERT_NE(built, nullptr) << name;
            auto* evolution = built->GetComponent<TowerEvolution>();
            ASSERT_NE(evolution, nullptr) << name;
            ASSERT_NE(evolution->Tag(), nullptr) << name;
            // rfind with position 0 can match only at the start, which makes this a prefix test:
            // "BallistaDamage" passes for "Ballista" and would fail for "Teddy".
            EXPECT_EQ(evolution->Tag()->Name().rfind(kind, 0), 0u) << name << " improves another kind's stat";
            EXPECT_GT(evolution->Value(), 0) << name;
            auto* picture = built->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(picture, nullptr) << name;
            // The picture placed on the tower has to be the one shown on the offer.
            EXPECT_EQ(picture->Sprite(), evolve->Icon) << name;
            engine.Destroy(*built);
        }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TowerContentTest, TheDartSprayerGroundsThroughATagOfItsOwn) {
    // A later subscription on the same tag replaces an earlier one, so grounding must not share
    // the tag the range follows.
    auto* grounding = engine.Assets().Get<TowerEvolutionData>("PlasmaEvolution1");
    auto* range = engine.Assets().Get<TowerEvolutionData>("PlasmaEvolution2");
    ASSERT_TRUE(grounding && range);
    EXPECT_EQ(grounding->Tag, engine.Assets().Get<EvolutionTag>("PlasmaGround"));
    EXPECT_EQ(range->Tag, engine.Assets().Get<EvolutionTag>("PlasmaRange"));
    // Two tag assets could still carry the same name, and the name is what subscriptions go by, so
    // the names are compared as well.
    EXPECT_NE(grounding->Tag->Name(), range->Tag->Name());
}

// An action on the wrong kind of object only logs an error, so a misplaced one would look like a
// button that does nothing. Cells may offer foundations, foundations may offer towers and selling,
// and evolutions may hand on further evolutions and selling.
TEST_F(TowerContentTest, EveryActionListFitsTheObjectItIsOfferedOn) {
    auto* sell = engine.Assets().Get<DestroyInteractableAction>("Destroy");
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->Cost, 0) << "sell actions are told apart by a zero cost";
    EXPECT_EQ(sell->PurchaseMethod, PurchaseType::REDEEM);

    for (InteractableActionBase* action : grid->GetCell(0, 1)->AllInfos())
        EXPECT_TRUE(Is<BuildFoundationInteractableAction>(action)) << "a cell offers " << action->Name;

    const Interactable::Actions onFoundation = BuildFoundation().AllInfos();
    for (InteractableActionBase* action : onFoundation)
        EXPECT_TRUE(Is<BuildTowerInteractableAction>(action) || Is<DestroyInteractableAction>(action))
            << "a foundation offers " << action->Name;
    EXPECT_NE(std::find(onFoundation.begin(), onFoundation.end(), sell), onFoundation.end());
    for (const std::string kind : Kinds) {
        auto* build = engine.Assets().Get<BuildTowerInteractableAction>("Build" + kind);
        ASSERT_NE(build, nullptr) << kind;
        EXPECT_EQ(build->TowerPrefab(), "Towers/" + kind);
        EXPECT_GT(build->Cost, 0) << kind;
        // Being loadable is not enough: a kind missing from the foundation's offers could not be
        // built in a match.
        EXPECT_NE(std::find(onFoundation.begin(), onFoundation.end(), build), onFoundation.end()) << kind;

        for (EvolveTower* evolve : EvolutionsOf(kind)) {
            const Interactable::Actions& next = evolve->NewInfos();
            for (InteractableActionBase* action : next)
                EXPECT_TRUE(Is<EvolveTower>(action) || Is<DestroyInteractableAction>(action))
                    << engine.Assets().NameOf(evolve) << " hands a tower " << action->Name;
            // Evolving replaces the tower's whole action list, so a list without the sell action
            // would leave the tower unsellable from then on.
            EXPECT_NE(std::find(next.begin(), next.end(), sell), next.end()) << "a tower can always be sold";
        }
    }
}

// Replays the purchase of tower levels one by one and compares two views after each: the rows the
// menu panel would light and the evolutions a tower in the match has unlocked. They come from
// separate assets, so an edit to one can silently part them.
TEST_F(TowerContentTest, TheTowerLevelPanelAndTheMatchUnlockEveryMilestoneAtTheSameLevel) {
    for (const std::string kind : Kinds) {
        // One name serves assets of several types; the type argument tells which is meant.
        auto* levels = engine.Assets().Get<TowerLevelInfo>(kind);
        auto* milestones = engine.Assets().Get<TowerLevelIconData>(kind);
        auto* levelUpgrade = engine.Assets().Get<UpgradeInfo>(kind + "Level");
        ASSERT_TRUE(levels && milestones && levelUpgrade) << kind;

        // The level a tower of this kind reads when `bought` tower levels were bought in the menu.
        CharacterBonus bonus(*levelUpgrade, 0);
        // The stat system works with this very object, so the SetLevel calls below take effect
        // without adding it again. It is a local and must be removed before the loop body ends.
        stats->AddBonus(bonus);
        BaseTower& tower = BuildTower();
        // The tower's own base level is 0, so the level it reads comes from the bonus on this tag.
        tower.SetUpgradeLevel(0, levelUpgrade->Tag());
        // Looking each evolution up again by name gives a non-const pointer to it, as the action
        // list requires.
        Interactable::Actions offered;
        for (const IconData& row : milestones->IconDatas)
            for (const EvolveTower* shown : {row.InfoA, row.InfoB})
                offered.push_back(engine.Assets().Get<EvolveTower>(engine.Assets().NameOf(shown)));
        tower.SetInfos(offered);
        Frame();

        int raises = 0;
        // Runs from 0, nothing bought, up to and including the number of levels, so both ends are
        // covered.
        for (int bought = 0; bought <= static_cast<int>(levels->Levels().size()); ++bought) {
            if (bought > 0) {
                const auto& raised = levels->Levels()[bought - 1].Upgrades;
                // A tower level need not raise this upgrade exactly once, so its occurrences are
                // counted and summed up over the levels bought so far.
                raises += static_cast<int>(std::count(raised.begin(), raised.end(), levelUpgrade));
            }
            bonus.SetLevel(raises);
            // Refreshes the locks from the new level; without this call they would still show the
            // previous step.
            tower.SetupEvolutionInfos();
            // The panel lights a row when the level index (bought - 1) reaches UpgradeLevel - 1.
            for (const IconData& row : milestones->IconDatas) {
                // For a row with UpgradeLevel 3, two levels bought give 1 >= 2, unlit, and three
                // give 2 >= 2, lit.
                const bool lit = bought - 1 >= row.UpgradeLevel - 1;
                ASSERT_TRUE(row.InfoA && row.InfoB) << row.Title;
                EXPECT_EQ(row.InfoA->RequiredLevel(), row.UpgradeLevel) << row.Title;
                EXPECT_EQ(!row.InfoA->IsLocked(), lit) << row.Title << " after " << bought << " levels";
                EXPECT_EQ(!row.InfoB->IsLocked(), lit) << row.Title << " after " << bought << " levels";
            }
        }
        // Destroying the foundation takes the tower with it, and the frame lets that take effect,
        // so the next kind can build on the same cell (1, 1).
        engine.Destroy(*tower.GetGameObject().Parent());
        Frame();
        stats->RemoveBonus(bonus);
    }
}

} // namespace
