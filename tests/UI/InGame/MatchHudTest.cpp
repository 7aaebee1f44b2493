/*
 * Boots the real game headless into its "Game" room and checks that the in-match HUD follows the
 * game's state: the dust, health and wave texts, the wave bar, the tooltip and the panel of enemy
 * cards. SetUp writes the save data, boots, waits for the scene and caches the controllers. The
 * tests then act on those controllers or raise their events by hand, run frames where the HUD
 * needs time, and read the outcome from the scene's own objects, looked up by child name. Where
 * numbers depend on game data, the expected text is computed from the live controllers.
 */
#include "GameFixture.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/DICore.h"

#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyTag.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"
#include "Scenes/EnemyTemplates.h"
#include "UI/InGame/EnemyCardController.h"
#include "UI/InGame/InGameTooltip.h"
#include "UI/InGame/UiDisplayDreamDust.h"
#include "UI/InGame/UiDisplayHealthCounter.h"
#include "UI/InGame/UiDisplayWaveCount.h"
#include "UI/InGame/UiDisplayWaveProgress.h"
#include "UI/InGame/WaveDisplayController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RigImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The Game room booted headless on the first night, past the tutorials, with the HUD at hand.
class MatchHudTest : public GameFixture {
protected:
    void SetUp() override {
        // Both files are written before the boot so that the game starts from them: the first
        // marks the tutorials as dealt with, the second selects the first night.
        WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0})");
        WriteData("V1/WaveSaver.json", R"({"SavedCapitolIndex":0,"SavedNightIndex":0})");
        // A fatal failure here keeps gtest from running the test body, so no test works with the
        // null members below.
        ASSERT_EQ(BootGame(*engine, {.DataFolder = Data.Path(),
                                     .AssetsFolder = NIGHTGATE_SOURCE_ASSETS,
                                     .Headless = true,
                                     .FirstScene = {},
                                     .FirstRoom = "Game"}),
                  BootOutcome::Started);
        // The room takes several frames to load, so poll for it. The limit of 600 frames ends the
        // loop if it never appears, and the assertion on the cached pointers then reports the
        // failure.
        for (int i = 0; i < 600 && !Find<GridController>(); ++i) Frames(1);
        // Past the health counter's delayed subscription and the first wave's panel check.
        Frames(30);
        waves = Find<WaveController>();
        gate = Find<Gate>();
        playing = Find<PlayingStateMachine>();
        panel = Find<WaveDisplayController>();
        ASSERT_TRUE(waves && gate && playing && panel);
    }

    // Returns null while another scene, or none, is active. That lets SetUp call it from the very
    // first frame, before the room exists.
    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == "Game" ? scene->FindObjectOfType<T>() : nullptr;
    }
    static InventorySystem& Wallet() { return DI::DICore::Root()->Resolve<InventorySystem>(); }
    // The search starts at the object that carries the Owner component, so a child name is looked
    // up inside one HUD element and not across the whole scene.
    template <class Owner> engine::GameObject& Part(const std::string& name) const {
        engine::GameObject* part = Find<Owner>()->GetGameObject().FindChild(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    template <class Owner> std::string TextOf(const std::string& name) const {
        // The `template` keyword is required because the expression depends on Owner; without it
        // the following `<` would be parsed as a comparison.
        return Part<Owner>(name).template GetComponent<engine::Text>()->GetText();
    }

    // Keeps the panel's order and drops entries whose handle is empty, so an index in a test
    // counts live cards only.
    std::vector<EnemyCardController*> Cards() const {
        std::vector<EnemyCardController*> cards;
        for (const auto& card : panel->Cards())
            if (card) cards.push_back(card.Get());
        return cards;
    }
    engine::GameObject& ExpandButton() const { return *panel->GetGameObject().FindChild("ExpandButton"); }

    /// Raises a preparation with these groups, then lets the panel's button check run.
    void Prepare(const std::vector<WaveData::WaveGroup>& groups) {
        // Raising the event by hand lets a test choose the exact kinds and counts instead of
        // relying on the night's own waves.
        waves->OnWavesPrepared.Invoke(groups);
        Frames(10);
    }
    /// An enemy of `kind`'s tag reported gone by the wave controller.
    void EnemyGone(const char* kind) {
        // This enemy exists only to carry a tag into the event. It is destroyed straight
        // afterwards, so it does not linger in the scene between calls.
        engine::GameObject& object = engine->Scenes().ActiveScene()->CreateRoot("GoneEnemy");
        auto& enemy = object.AddComponent<Enemy>();
        enemy.SetEnemyTag(engine->Assets().Get<EnemyTag>(kind));
        waves->OnEnemeyDied.Invoke(enemy);
        engine->Destroy(object);
    }
    /// Another template path for the walker's builder: a second kind sharing the walker's tag.
    void RegisterWalkerTwin(const std::string& path) {
        // Run this before a group names the path. The panel then sees a different prefab, while
        // the enemy behind it is still a walker.
        engine->Templates().Register(path, *engine->Templates().Find(WalkerTemplatePath));
    }

    WaveController* waves = nullptr;
    Gate* gate = nullptr;
    PlayingStateMachine* playing = nullptr;
    WaveDisplayController* panel = nullptr;
};

TEST_F(MatchHudTest, TheMatchStartsWithTheBudgetTheFirstWaveOfTheNightAndTheSceneHealthText) {
    EXPECT_EQ(TextOf<UiDisplayDreamDust>("DustText"), std::to_string(Wallet().DreamDust().Value()));
    // The wave index starts at 0 but the text counts from 1, hence the leading "1/".
    EXPECT_EQ(TextOf<UiDisplayWaveCount>("WaveText"), "1/" + std::to_string(waves->CurrentWaveCount()));
    EXPECT_EQ(TextOf<UiDisplayHealthCounter>("HealthText"), std::to_string(gate->MaxHealth()));
    const float fill =
        Part<UiDisplayWaveProgress>("WaveBar").FindChild("Fill")->GetComponent<engine::UIImage>()->FillAmount();
    // One wave counts as reached from the start, so a night of five waves would open with a fill
    // of 0.2, not 0.
    EXPECT_FLOAT_EQ(fill, 1.0f / static_cast<float>(waves->CurrentWaveCount()));
    EXPECT_EQ(Find<InGameTooltip>()->GetGameObject().FindChild("Description")->GetComponent<engine::Text>()->GetText(),
              InGameTooltip::DefaultDescription);
}

TEST_F(MatchHudTest, SpentDustShowsAtOnce) {
    // No frame runs between spending and reading, so the text has to change within the spending
    // call itself.
    Wallet().SpendDust(150);
    EXPECT_EQ(TextOf<UiDisplayDreamDust>("DustText"), std::to_string(Wallet().DreamDust().Value()));
}

TEST_F(MatchHudTest, TheGatesFirstHitShowsTheNewHealthAndPunchesTheHeart) {
    gate->TakeDamage(1);
    // Six frames land in the middle of the punch, when the heart's scale is away from 1. The
    // thirty frames further down are enough for it to settle back at exactly its resting size.
    Frames(6);
    EXPECT_EQ(TextOf<UiDisplayHealthCounter>("HealthText"), std::to_string(gate->MaxHealth() - 1));
    EXPECT_NE(Part<UiDisplayHealthCounter>("Heart").GetTransform().LocalScale().x, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Part<UiDisplayHealthCounter>("Heart").GetTransform().LocalScale().x, 1.0f);
}

TEST_F(MatchHudTest, TheFirstWavesCardsShowItsKindsWithTheirPortraits) {
    // These cards come from the wave raised during the boot, not from Prepare. Their number
    // depends on the night's data, so the test only asks for at least one.
    std::vector<EnemyCardController*> cards = Cards();
    ASSERT_FALSE(cards.empty());
    for (EnemyCardController* card : cards) {
        EXPECT_NE(card->EnemyTag, nullptr);
        auto* portrait = card->GetGameObject().GetComponentInChildren<engine::RigImage>();
        ASSERT_NE(portrait, nullptr);
        EXPECT_NE(portrait->GetAnimationSet(), nullptr);
        EXPECT_EQ(portrait->CurrentClip(), "Walk");
    }
}

TEST_F(MatchHudTest, GroupsOfOneTemplateMakeOneCardWithTheSummedCountInFirstAppearanceOrder) {
    // The two flyer groups merge into one card of 2 + 4 = 6. The flyer is named first, so its card
    // has index 0 even though its second group comes after the walker's.
    Prepare({{.Prefab = FlyerTemplatePath, .EnemyCount = 2},
             {.Prefab = WalkerTemplatePath, .EnemyCount = 3},
             {.Prefab = FlyerTemplatePath, .EnemyCount = 4}});
    std::vector<EnemyCardController*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->EnemyTag, engine->Assets().Get<EnemyTag>("Flyer"));
    EXPECT_EQ(cards[0]->Count(), 6);
    EXPECT_EQ(cards[1]->EnemyTag, engine->Assets().Get<EnemyTag>("Walker"));
    EXPECT_EQ(cards[1]->Count(), 3);
    // The previous wave's cards are gone from the panel.
    EXPECT_EQ(panel->GetGameObject().GetComponentsInChildren<EnemyCardController>().size(), 2u);
}

TEST_F(MatchHudTest, AFlyersPortraitStartsLowerInItsCardThanAWalkers) {
    Prepare({{.Prefab = FlyerTemplatePath}, {.Prefab = WalkerTemplatePath}});
    // The offset is measured from the upper anchor with y pointing up, so a more negative value
    // means a lower top edge: -50 sits 35 units below -15.
    auto topOffset = [](EnemyCardController* card) {
        return card->GetGameObject().GetComponentInChildren<engine::RigImage>()->GetRectTransform().OffsetMax().y;
    };
    std::vector<EnemyCardController*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FLOAT_EQ(topOffset(cards[0]), -50);
    EXPECT_FLOAT_EQ(topOffset(cards[1]), -15);
}

TEST_F(MatchHudTest, KindsSharingATagBothCountDownAndADoneCardCountsOnBelowZeroKeepingItsLooks) {
    RegisterWalkerTwin("Enemies/WalkerTwin");
    // Cards are grouped by prefab path, not by tag. The walker and its twin therefore get a card
    // each, which makes three cards for two tags.
    Prepare({{.Prefab = WalkerTemplatePath, .EnemyCount = 1},
             {.Prefab = "Enemies/WalkerTwin", .EnemyCount = 2},
             {.Prefab = RunnerTemplatePath, .EnemyCount = 1}});
    std::vector<EnemyCardController*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // One walker gone lowers every card with that tag: 1 to 0 and 2 to 1. The runner's card has
    // another tag and stays at 1.
    EnemyGone("Walker");
    EXPECT_EQ(cards[0]->Count(), 0);
    EXPECT_EQ(cards[1]->Count(), 1);
    EXPECT_EQ(cards[2]->Count(), 1);

    engine::GameObject& done = cards[0]->GetGameObject();
    EXPECT_TRUE(done.FindChild("Done")->ActiveSelf());
    EXPECT_FALSE(done.FindChild("CountBack")->ActiveSelf());
    EXPECT_FALSE(done.FindChild("Portrait")->ActiveSelf());
    // The finished card still listens, so the second death takes it from 0 to -1 while the twin's
    // card goes from 1 to 0. The tick must stay visible below zero as well, not just at exactly
    // zero.
    EnemyGone("Walker");
    EXPECT_EQ(cards[0]->Count(), -1);
    EXPECT_EQ(done.FindChild("Count")->GetComponent<engine::Text>()->GetText(), "-1");
    EXPECT_TRUE(done.FindChild("Done")->ActiveSelf());
    EXPECT_EQ(cards[1]->Count(), 0);
}

TEST_F(MatchHudTest, TheExpandButtonShowsOnlyWhenTheCardsFillMoreThanOneRow) {
    struct Case {
        int Kinds;
        bool ButtonShown;
    };
    // Each path produces its own card, so the number of kinds in a case equals the number of
    // cards.
    for (int twin = 0; twin < 6; ++twin) RegisterWalkerTwin("Enemies/Twin" + std::to_string(twin));
    // Four cards fill one row and the fifth needs a second. The cases share one panel and their
    // order matters: the empty wave comes right after the five kinds, so it also checks that a
    // visible button is hidden again.
    for (const Case& c : std::vector<Case>{{1, false}, {4, false}, {5, true}, {0, false}}) {
        std::vector<WaveData::WaveGroup> groups;
        for (int kind = 0; kind < c.Kinds; ++kind) groups.push_back({.Prefab = "Enemies/Twin" + std::to_string(kind)});
        Prepare(groups);
        EXPECT_EQ(Cards().size(), static_cast<std::size_t>(c.Kinds));
        EXPECT_EQ(ExpandButton().ActiveSelf(), c.ButtonShown) << c.Kinds << " kinds";
        if (!c.ButtonShown) EXPECT_FALSE(panel->IsExpanded()) << c.Kinds << " kinds";
    }
}

TEST_F(MatchHudTest, TheButtonExpandsAndContractsThePanelAndEnteringPreparingContractsIt) {
    // Five kinds are the smallest number that brings up the expand button.
    for (int twin = 0; twin < 5; ++twin) RegisterWalkerTwin("Enemies/Twin" + std::to_string(twin));
    std::vector<WaveData::WaveGroup> groups;
    for (int kind = 0; kind < 5; ++kind) groups.push_back({.Prefab = "Enemies/Twin" + std::to_string(kind)});
    Prepare(groups);
    engine::RectTransform& holder = engine::RectTransform::Of(panel->GetGameObject());
    // Taken before the click, as the height to compare the expanded panel with.
    const float contracted = holder.Size().y;
    auto* button = ExpandButton().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);

    // The expanded flag flips within the click, but the button is locked while the panel changes
    // size. Within thirty frames it accepts clicks again and the holder is taller.
    button->OnClick.Invoke();
    EXPECT_TRUE(panel->IsExpanded());
    EXPECT_FALSE(button->Interactable());
    Frames(30);
    EXPECT_TRUE(button->Interactable());
    EXPECT_GT(holder.Size().y, contracted);

    // Starting the wave changes the title at once but leaves an expanded panel open.
    ASSERT_TRUE(playing->TryAct(PlayingAction::Playing));
    EXPECT_EQ(panel->GetGameObject().FindChild("Viewport")->FindChild("Title")->GetComponent<engine::Text>()->GetText(),
              WaveDisplayController::CurrentWaveTitle);
    EXPECT_TRUE(panel->IsExpanded());
    // The match is paused and resumed before it returns to preparing, so the last checks cover a
    // panel that has been through both. No frame runs in between: the flag and the title change
    // with the transition.
    ASSERT_TRUE(playing->TryAct(PlayingAction::Pause));
    ASSERT_TRUE(playing->TryAct(PlayingAction::Resume));
    ASSERT_TRUE(playing->TryAct(PlayingAction::Prepare));
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(panel->GetGameObject().FindChild("Viewport")->FindChild("Title")->GetComponent<engine::Text>()->GetText(),
              WaveDisplayController::NextWaveTitle);
}

} // namespace
