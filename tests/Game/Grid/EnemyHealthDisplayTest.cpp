/*
 * Follows damage from Enemy::TakeDamage to what the player sees: the health bar, its label and the
 * floating damage numbers. The fixture registers an enemy template with these parts, and Spawn()
 * instantiates, injects and starts one. Bar size and alpha change over time, so tests run the
 * clock before reading them, while the label and the damage numbers are checked right after the
 * hit. The numbers also need a DamageDisplayController in the scene, which one test adds.
 */
#include "Game/Grid/DisplayDamage.h"
#include "Game/Grid/EnemyHealthBar.h"
#include "Game/Grid/EnemyHealthBarText.h"
#include "Game/Grid/EnemyTestBed.h"
#include "UI/InGame/DamageUI/DamageDisplayController.h"
#include "UI/InGame/DamageUI/GraphicEffectFade.h"
#include "UI/InGame/DamageUI/SceneGraphicElement.h"
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* BarEnemy = "Test/BarEnemy";

/// Enemies of 100 health with a health bar (hiding or not), its label and a damage display.
class EnemyHealthDisplayTest : public EnemyTestBed {
protected:
    // The base set-up comes first, since it provides the gate, the engine content and the stats
    // used here.
    void SetUp() override {
        EnemyTestBed::SetUp();
        gate->GetGameObject().GetTransform().SetPosition({50, 50}); // off every walk below
        engine.Templates().Register(BarEnemy, [this](engine::GameObject& root) {
            engine::GameObject& body = root.AddChild("Body");
            body.AddComponent<engine::MaterialProperties>();
            body.AddComponent<engine::ClipPlayer>();
            root.AddComponent<Enemy>().SetStats(stats);
            root.AddComponent<DisplayDamage>();
            engine::GameObject& bar = root.AddChild("HealthBar");
            auto& back = bar.AddChild("Background").AddComponent<engine::SpriteRenderer>();
            engine::GameObject& fillObject = bar.AddChild("Bar");
            // A full bar has an x scale of 2, not 1, so the tests expect the health share times 2.
            // A bar that wrote the bare share would come out half as wide.
            fillObject.GetTransform().SetLocalScale({2, 1});
            auto& fill = fillObject.AddComponent<engine::SpriteRenderer>();
            fill.SetTint({1, 0, 0, 1});
            // The background is half transparent at its most visible, so showing the bar has to
            // bring back each part's own alpha: 0.5 here and 1 for the fill.
            back.SetTint({0, 0, 0, 0.5f});
            bar.AddComponent<EnemyHealthBar>().SetParts(&fill, &back, hide);
            bar.AddComponent<EnemyHealthBarText>().SetText(&bar.AddComponent<engine::Text>());
        });
    }
    Enemy& Spawn() {
        engine::GameObject* object = engine.Instantiate(BarEnemy, &board->GetGameObject());
        // Injection and Setup come before the first frame, because the enemy's start in that frame
        // already uses the services and the path.
        DI::VantorInjectUtils::InjectRoot(container, *object);
        auto& enemy = *object->GetComponent<Enemy>();
        enemy.Setup({{0, 0}, {100, 0}});
        Frame(); // its start
        return enemy;
    }
    static engine::GameObject& Bar(Enemy& enemy) {
        return *enemy.GetGameObject().FindChild("HealthBar")->FindChild("Bar");
    }
    static float BarScale(Enemy& enemy) { return Bar(enemy).GetTransform().LocalScale().x; }
    static float BarAlpha(Enemy& enemy) { return Bar(enemy).GetComponent<engine::SpriteRenderer>()->Tint().a; }
    static float BackgroundAlpha(Enemy& enemy) {
        return enemy.GetGameObject()
            .FindChild("HealthBar")
            ->FindChild("Background")
            ->GetComponent<engine::SpriteRenderer>()
            ->Tint()
            .a;
    }
    static std::string Label(Enemy& enemy) {
        return enemy.GetGameObject().FindChild("HealthBar")->GetComponent<engine::Text>()->GetText();
    }

    // Read when the template builds an enemy, not when it is registered, so a test can change it
    // after SetUp as long as it does so before Spawn().
    bool hide = true;
};

// Timeline after the hit: fully visible at 0.98 s, part way through the fade at about 1.14 s, gone
// at about 1.34 s.
TEST_F(EnemyHealthDisplayTest, AHitScalesTheBarShowsItAndFadesItOutASecondLater) {
    Enemy& enemy = Spawn();
    EXPECT_EQ(BarAlpha(enemy), 0);
    EXPECT_EQ(BackgroundAlpha(enemy), 0);
    enemy.TakeDamage(25);
    Frame();
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 1);
    EXPECT_FLOAT_EQ(BackgroundAlpha(enemy), 0.5f);
    RunFor(0.1);
    // 75 of 100 health left gives 0.75 x 2 = 1.5. The scale is checked a little after the hit,
    // when its change has finished.
    EXPECT_NEAR(BarScale(enemy), 0.75f * 2, 1e-4f);
    RunFor(0.86); // 0.98 s after the hit
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 1);
    RunFor(0.16); // halfway through the fade
    EXPECT_GT(BarAlpha(enemy), 0.1f);
    EXPECT_LT(BarAlpha(enemy), 0.9f);
    RunFor(0.2);
    EXPECT_EQ(BarAlpha(enemy), 0);
    EXPECT_EQ(BackgroundAlpha(enemy), 0);
}

// The hide delay runs from the hit that showed the bar. If the second hit at 0.5 s restarted it,
// the bar would stay until at least 1.5 s and still be visible at the last check, 1.36 s.
TEST_F(EnemyHealthDisplayTest, LaterHitsDoNotPostponeTheFadeOfTheFirst) {
    Enemy& enemy = Spawn();
    enemy.TakeDamage(10);
    RunFor(0.5);
    enemy.TakeDamage(10);
    RunFor(0.1);
    EXPECT_NEAR(BarScale(enemy), 0.8f * 2, 1e-4f);
    RunFor(0.76); // 1.36 s after the first hit, 0.86 s after the second
    EXPECT_EQ(BarAlpha(enemy), 0);
}

TEST_F(EnemyHealthDisplayTest, ABarThatDoesNotHideShowsFromTheStartAndNeverFades) {
    // Set before Spawn(), as the template passes the value on to the bar.
    hide = false;
    Enemy& enemy = Spawn();
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 1);
    enemy.TakeDamage(40);
    RunFor(2);
    EXPECT_FLOAT_EQ(BarAlpha(enemy), 1);
    EXPECT_NEAR(BarScale(enemy), 0.6f * 2, 1e-4f);
}

TEST_F(EnemyHealthDisplayTest, AKillingHitLeavesTheBarAsItWas) {
    // One hit that takes exactly all health and one that overshoots by 30, since the two could
    // take different branches on a comparison with 0.
    for (float killing : {100.0f, 130.0f}) {
        SCOPED_TRACE(killing);
        Enemy& enemy = Spawn();
        // No frame runs between this hit and the checks: the dead enemy's objects are gone after
        // the next Frame(), and the references would dangle.
        enemy.TakeDamage(killing);
        // Nothing was started, or what the hit started was stopped by the death.
        engine::GameObject& bar = Bar(enemy);
        // KillTarget returns how many tweens it stopped, so 0 proves that none was still running
        // on the bar.
        EXPECT_EQ(engine.Tweens().KillTarget(&bar), 0);
        EXPECT_EQ(engine.Tweens().KillTarget(bar.GetComponent<engine::SpriteRenderer>()), 0);
        // The delayed hide must not be pending either, as it would otherwise be due on an enemy
        // that is about to vanish.
        EXPECT_FALSE(bar.GetComponentInParent<EnemyHealthBar>()->IsInvoking(EnemyHealthBar::HideAfterCooldownMethod));
        EXPECT_FLOAT_EQ(BarScale(enemy), 2);
        EXPECT_EQ(BarAlpha(enemy), 0);
        // The killing frame may show a health below 0 on the label.
        EXPECT_EQ(Label(enemy), killing == 100 ? "0 / 100" : "-30 / 100");
        Frame();
    }
    EXPECT_TRUE(scene->FindObjectsOfType<Enemy>().empty());
}

TEST_F(EnemyHealthDisplayTest, TheLabelShowsHealthAndMaximumInTheGeneralFormat) {
    // The multiplier is a percentage on top: 100 health becomes 100 + 50% = 150. It is set before
    // Spawn(), when the enemy works out its maximum.
    waves->ProgressionMultiplier = 50;
    Enemy& enemy = Spawn();
    EXPECT_EQ(Label(enemy), "150 / 150");
    enemy.TakeDamage(12.5f);
    EXPECT_EQ(Label(enemy), "137.5 / 150");
    // Seven significant digits and no trailing zeros: 137.5 - 33.33333 is shown as 104.1667, while
    // 150 has no decimal point.
    enemy.TakeDamage(100.0f / 3);
    EXPECT_EQ(Label(enemy), "104.1667 / 150");
}

TEST_F(EnemyHealthDisplayTest, WithoutAControllerInTheSceneAHitShowsNoNumberAndWarnsOnce) {
    Enemy& enemy = Spawn();
    // Three hits must leave a single warning, or every hit of a match would fill the log.
    for (int i = 0; i < 3; ++i) enemy.TakeDamage(1);
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "shows no damage numbers"), 1u);
}

TEST_F(EnemyHealthDisplayTest, EveryHitAsksTheScenesControllerForANumberOfTheDamage) {
    UI::GraphicEffectFade fade;
    UI::VisualScreenGraphicElementsHolder holder;
    engine.Templates().Register("Test/Number", [](engine::GameObject& root) {
        root.AddComponent<engine::Text>();
        root.AddComponent<UI::SceneGraphicElement>();
    });
    holder.Elements = {{10, "Test/Number", UI::GraphicType::DAMAGE_DEFAULT, {&fade}}};
    engine::GameObject& display = scene->CreateRoot("DamageDisplay");
    display.AddComponent<UI::DamageDisplayController>().SetElementDataHolder(&holder);
    auto* controller = display.GetComponent<UI::DamageDisplayController>();
    // Spawned after the controller is in the scene, so that the enemy can find it.
    Enemy& enemy = Spawn();
    // A position away from the origin, so a number left at its default place would be noticed. No
    // frame follows before the checks, so the enemy has not walked on.
    enemy.GetTransform().SetPosition({3, 4});
    enemy.TakeDamage(12.5f);
    enemy.TakeDamage(100.0f / 3);
    std::vector<std::string> shown;
    for (auto* element : controller->InUseElements()) {
        shown.push_back(element->GetGameObject().GetComponent<engine::Text>()->GetText());
        EXPECT_EQ(element->GetGameObject().GetTransform().Position(), (engine::Vector2{3, 4}));
    }
    // One number per hit, in the order of the hits, each with its own damage and not a running
    // total.
    EXPECT_EQ(shown, (std::vector<std::string>{"12.5", "33.33333"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

} // namespace
