/*
 * Checks how the controller turns hero data into a hero in the scene, and how it reacts to missing
 * or unusable data. It also follows the hero mode through the phases of a wave. A frame runs after
 * each spawn or removal before the scene is searched.
 */
#include "HeroTestBed.h"

#include "Scenes/HeroTemplates.h"

namespace {

class HeroControllerTest : public HeroTestBed {};

TEST_F(HeroControllerTest, SpawnsTheHeroAUnitAboveTheGateCellInFrontOfTheBoard) {
    BaseHero& first = Spawn(PillowguardTemplatePath);
    const engine::Vector2 gate = board->GetCellPosition(board->Gate());
    EXPECT_EQ(WorldOf(first), gate + engine::Vector2(0, 1));
    EXPECT_FLOAT_EQ(first.WorldZ(), -2);
    // Picking at the hero's screen point must return this very hero, which proves that taps can
    // reach it once it has started.
    EXPECT_EQ(input->PickInteractable(camera->WorldToScreenPoint(WorldOf(first))), &first);

    BaseHero& second = Spawn(StarlingTemplatePath);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(scene->FindObjectsOfType<BaseHero>().size(), 2u) << "an earlier hero stays";
}

TEST_F(HeroControllerTest, SpawnsNothingWithoutDataOrWithoutATemplate) {
    controller->SpawnHero(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no hero data"));
    data.HeroPrefab = "";
    controller->SpawnHero(&data);
    data.HeroPrefab = "Test/NoSuchHero";
    controller->SpawnHero(&data);
    // This template builds an object without a BaseHero, so the path resolves but there is still
    // no hero to control.
    engine.Templates().Register("Test/NotAHero", [](engine::GameObject&) {});
    data.HeroPrefab = "Test/NotAHero";
    controller->SpawnHero(&data);
    Frame();
    EXPECT_EQ(controller->CurrentHero(), nullptr);
    EXPECT_TRUE(scene->FindObjectsOfType<BaseHero>().empty());
}

TEST_F(HeroControllerTest, SelectingDataDestroysTheHeroAndWarnsWhenThereIsNone) {
    Spawn(PillowguardTemplatePath);
    // Null data still removes the hero standing in the scene, and the warning comes on top of
    // that.
    controller->SelectHero(nullptr);
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Didn't set a data for hero"));
    EXPECT_EQ(controller->CurrentHero(), nullptr);
    EXPECT_EQ(controller->SelectedHeroData(), nullptr);
}

TEST_F(HeroControllerTest, HeroModeIsOnWhileAWaveRuns) {
    StartWave();
    EXPECT_TRUE(controller->HeroMode());
    playing->Act(PlayingAction::Pause);
    EXPECT_FALSE(controller->HeroMode());
    playing->Act(PlayingAction::Resume);
    EXPECT_TRUE(controller->HeroMode());
    // Prepare comes straight from a running wave, so the mode has to switch off without a pause in
    // between.
    playing->Act(PlayingAction::Prepare);
    EXPECT_FALSE(controller->HeroMode());
}

} // namespace
