/*
 * Checks the heroes' templates against the loaded game assets: both heroes have the parts that
 * other code looks up by name, layer or child order, and a range upgrade reaches a hero spawned
 * after it was added. Each hero is destroyed before the next is spawned, so lookups and
 * measurements concern one hero at a time.
 */
#include "HeroTestBed.h"

#include "Game/Upgrades/CharacterBonus.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Scenes/HeroTemplates.h"

#include "engine/animation/AnimationSet.h"
#include "engine/physics/CircleCollider.h"

namespace {

class HeroTemplatesTest : public HeroTestBed {};

TEST_F(HeroTemplatesTest, EachHeroIsPickableByItsBodyAndCarriesTheSixClipsAMarkAndAnAttacker) {
    for (const char* name : {"Pillowguard", "Starling"}) {
        SCOPED_TRACE(name);
        const HeroData* heroData = engine.Assets().Get<HeroData>(name);
        ASSERT_NE(heroData, nullptr);
        EXPECT_EQ(heroData->Tag, engine.Assets().Get<PermanentUpgradeCategoryHolder>(name)->Tag);
        // Goes around Spawn so that the template path comes from the asset itself, not from the
        // test bed's own data.
        controller->SpawnHero(heroData);
        BaseHero& hero = *controller->CurrentHero();
        Frame();
        EXPECT_EQ(hero.GetGameObject().Name(), name);
        EXPECT_EQ(hero.GetGameObject().Layer(), GameLayers::Heroes);
        const engine::AnimationSet* set =
            hero.GetGameObject().GetComponentInChildren<engine::ClipPlayer>()->GetAnimationSet();
        ASSERT_NE(set, nullptr);
        for (const char* clip : {"Idle", "IdleBack", "Walk", "WalkBack", "Attack", "AttackBack"})
            EXPECT_NE(set->FindClip(clip), nullptr) << clip;
        // Mark takes the hero's second child, so this also guards the order in which the template
        // adds its children.
        EXPECT_EQ(Mark(hero).Name(), "SelectionMark");
        ASSERT_NE(hero.RangeCollider(), nullptr);
        EXPECT_EQ(hero.RangeCollider()->GetGameObject().Layer(), GameLayers::Ranges);
        engine.Destroy(hero.GetGameObject());
        Frame();
    }
}

TEST_F(HeroTemplatesTest, TheHeroesUpgradesRaiseTheirStats) {
    const UpgradeInfo* range = engine.Assets().Get<UpgradeInfo>("StarlingRange");
    ASSERT_NE(range, nullptr);
    BaseHero& plain = Spawn(StarlingTemplatePath);
    // Kept as a plain number because the hero it was read from is destroyed before the comparison.
    const float before = plain.RangeCollider()->Radius();
    engine.Destroy(plain.GetGameObject());
    Frame();

    CharacterBonus bonus(*range, 4);
    // Added while no hero is standing, so the larger radius must come from the stats that the next
    // hero picks up as it spawns.
    statsSystem->AddBonus(bonus);
    BaseHero& upgraded = Spawn(StarlingTemplatePath);
    EXPECT_GT(upgraded.RangeCollider()->Radius(), before);
    engine.Destroy(upgraded.GetGameObject());
    Frame();
    // Taken out again while the local bonus still exists.
    statsSystem->RemoveBonus(bonus);
}

} // namespace
