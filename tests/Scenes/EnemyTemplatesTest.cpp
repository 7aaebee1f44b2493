/*
 * Instantiates the enemy and portal templates on the shipped assets and compares the components
 * they carry with the stats, tags, layers and clips they should show. The fixture registers the
 * game, loads a scene with one board object, and `Make` puts what a test asks for under that
 * object. Tests of a template's makeup look at it straight away, while those about the walk run
 * frames first, since the walk clip follows the enemy as time passes.
 */
#include "Scenes/EnemyTemplates.h"
#include "Game/GameLayers.h"
#include "Game/Grid/DisplayDamage.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyHealthBar.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/EnemyStats.h"
#include "Game/Grid/EnemyTag.h"
#include "Game/SortingLayers.h"
#include "HeightSort.h"
#include "RegisterGame.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

/// The game's enemy and portal templates over the shipped assets.
class EnemyTemplatesTest : public testing::Test {
protected:
    EnemyTemplatesTest() {
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
        // `Make` takes root object 0 as the parent, so the scene needs at least this one root.
        engine.Scenes().Register("S", [](engine::Scene& s) { s.CreateRoot("board"); });
        scene = engine.Scenes().LoadScene("S");
    }
    engine::GameObject& Make(const char* path) {
        engine::GameObject* made = engine.Instantiate(path, scene->RootObjects()[0].get());
        // An ASSERT cannot be used in a function that returns a reference, so a failed template
        // throws its path, which ends the test with the path as the message.
        if (!made) throw std::runtime_error(path);
        return *made;
    }

    // Declared before the engine, so it is destroyed after it and can still take lines logged
    // while the engine goes away.
    engine::LogCapture log;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

TEST_F(EnemyTemplatesTest, EveryKindCarriesItsStatsTagBodyAndWalk) {
    struct Case {
        const char* path;
        const char* name;
        EnemyType type;
    } cases[] = {{WalkerTemplatePath, "Walker", EnemyType::Ground},
                 {RunnerTemplatePath, "Runner", EnemyType::Ground},
                 {BruteTemplatePath, "Brute", EnemyType::Ground},
                 {FlyerTemplatePath, "Flyer", EnemyType::Air}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject& root = Make(c.path);
        auto* enemy = root.GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr);
        const auto* stats = engine.Assets().Get<EnemyStats>(c.name);
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(enemy->GetEnemyType(), c.type);
        EXPECT_EQ(enemy->MaxHealth(), stats->Values().MaxHealth);
        // Compares pointers: the enemy must hold the very tag object the asset cache returns, not
        // an equal copy.
        EXPECT_EQ(enemy->GetEnemyTag(), engine.Assets().Get<EnemyTag>(c.name));
        // Without this check a missing tag asset would pass the comparison above as null equal to
        // null.
        EXPECT_NE(enemy->GetEnemyTag(), nullptr);
        EXPECT_EQ(root.Layer(), GameLayers::Enemies);
        auto* body = root.GetComponent<engine::CircleCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->IsTrigger()) << "the gate's trigger reports the contact to both sides";
        engine::ClipPlayer* walk = enemy->SkeletonAnimation();
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(&walk->GetGameObject(), &root.Child(0)) << "the facing mirrors the first child";
        EXPECT_EQ(walk->CurrentClip(), "Walk");
    }
    // Kinds tell apart by their numbers as CONTENT.md plans them.
    auto stat = [&](const char* name) { return engine.Assets().Get<EnemyStats>(name)->Values(); };
    // These checks compare kinds with each other, so the shipped numbers can be tuned freely as
    // long as the order holds: a runner is faster and weaker than a walker, a brute slower,
    // tougher and harder on the gate.
    EXPECT_GT(stat("Runner").MoveSpeed, stat("Walker").MoveSpeed);
    EXPECT_LT(stat("Runner").MaxHealth, stat("Walker").MaxHealth);
    EXPECT_GT(stat("Brute").MaxHealth, stat("Walker").MaxHealth);
    EXPECT_GT(stat("Brute").GateDamage, stat("Walker").GateDamage);
    EXPECT_LT(stat("Brute").MoveSpeed, stat("Walker").MoveSpeed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(EnemyTemplatesTest, EveryKindShowsItsHealthAndHitsAndSortsByHeightAmongTheUnits) {
    for (const char* path : {WalkerTemplatePath, RunnerTemplatePath, BruteTemplatePath, FlyerTemplatePath}) {
        SCOPED_TRACE(path);
        engine::GameObject& root = Make(path);
        EXPECT_NE(root.GetComponentInChildren<EnemyHealthBar>(), nullptr);
        EXPECT_NE(root.GetComponent<DisplayDamage>(), nullptr);
        EXPECT_NE(root.GetComponent<HeightSort>(), nullptr);
        auto* unit = root.GetComponent<engine::SortingGroup>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->SortingLayer(), SortingLayers::Units);
    }
}

TEST_F(EnemyTemplatesTest, TheWalkPlaysAtTheEnemysSpeed) {
    engine::GameObject& root = Make(RunnerTemplatePath);
    // The walk's speed is checked after a frame has run, not straight after the template is made.
    engine.Frame(1.0 / 60);
    Enemy* enemy = root.GetComponent<Enemy>();
    EXPECT_FLOAT_EQ(enemy->SkeletonAnimation()->TimeScale(),
                    engine.Assets().Get<EnemyStats>("Runner")->Values().MoveSpeed);
}

TEST_F(EnemyTemplatesTest, TheHitFlashShowsAsTheWhiteWalkAtTheSamePointOfTheStride) {
    engine::GameObject& root = Make(WalkerTemplatePath);
    // Ten frames move the walk away from its start; at time 0 a clip that restarted could not be
    // told from one that carried on.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    engine::ClipPlayer* walk = root.GetComponent<Enemy>()->SkeletonAnimation();
    auto* material = root.Child(0).GetComponent<engine::MaterialProperties>();
    // Sets the material property directly, without a hit, so the test covers just the step from
    // property to clip.
    material->SetColor(Enemy::BlackProperty, engine::Color::White());
    const float stride = walk->CurrentTime();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(walk->CurrentClip(), "Walk_Black");
    // The new clip must carry on from the old time. A restart would fall below `stride`, and a
    // jump ahead would pass the 0.1 second margin, which is six frames at normal speed.
    EXPECT_GE(walk->CurrentTime(), stride);
    EXPECT_LT(walk->CurrentTime(), stride + 0.1f);
    material->SetColor(Enemy::BlackProperty, engine::Color::Black());
    engine.Frame(1.0 / 60);
    EXPECT_EQ(walk->CurrentClip(), "Walk");
}

TEST_F(EnemyTemplatesTest, ThePortalTemplateCarriesThePortalAndItsSprite) {
    engine::GameObject& root = Make(EnemyPortalTemplatePath);
    EXPECT_NE(root.GetComponent<EnemyPortal>(), nullptr);
    auto* sprite = root.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Sprite(), "portal");
}
