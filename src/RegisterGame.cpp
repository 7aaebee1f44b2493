/*
 * Tells the engine and the injection what the game is made of: component classes that take
 * services, data asset types by name, templates by path and scenes by name. RegisterGame is the
 * entry point and calls group functions, each adding what one part of the game needs. Injectable
 * classes go through a static call, the rest into the engine passed in. Scenes are handed over as
 * builders that run later, so they can use asset types registered after them. Two callbacks left
 * on the engine do the injectable scan and start the app installer.
 */
#include "RegisterGame.h"

#include "Analytics/OnGameFinishedEventHandler.h"
#include "Analytics/OnGameStartedEventHandler.h"
#include "Data/GameSkinData.h"
#include "Data/GateSettings.h"
#include "Data/GridSettings.h"
#include "Data/MenuUpgradesDataHolder.h"
#include "Data/PrivacyPolicySettings.h"
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Data/UpgradeCatalog.h"
#include "Data/UpgradeDataContainer.h"
#include "Framework/DI/Container.h"
#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Framework/Save/SaveSystem.h"
#include "Framework/Stats/CategoryElementTag.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/AppInstaller.h"
#include "Game/GameEnd.h"
#include "Game/GameInit.h"
#include "Game/GamePreparingBehaviour.h"
#include "Game/GameSkinController.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/AttackerStats.h"
#include "Game/Grid/BallistaArrowAttackerBehaviour.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/DartSprayerAttackerBehaviour.h"
#include "Game/Grid/DestroyInteractableAction.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyMeleeAttackerBehaviour.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/EnemyStats.h"
#include "Game/Grid/EnemyTag.h"
#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/Interactable.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "Game/Grid/OrderedGridSetup.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/Grid/SimpleInteractable.h"
#include "Game/Grid/TeddyLauncherAttackerBehaviour.h"
#include "Game/Grid/ToggleGridSO.h"
#include "Game/Grid/TowerEvolutionData.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/Grid/TutorialWaveController.h"
#include "Game/Grid/VisitingWaveController.h"
#include "Game/Grid/WaveController.h"
#include "Game/Grid/WaveData.h"
#include "Game/HeroSystem/BaseHero.h"
#include "Game/HeroSystem/HeroController.h"
#include "Game/HeroSystem/HeroData.h"
#include "Game/HeroSystem/HeroProjectile.h"
#include "Game/IdleSystem/IdleSystem.h"
#include "Game/InventorySystem.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PathDisplay.h"
#include "Game/PlayingStateMachine.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleOnBoard.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildBase.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildTower.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepEvolveTurret.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGameStateChange.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPath.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPlayStateChange.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPortal.h"
#include "Game/Tutorial/TutorialBuildFoundation.h"
#include "Game/Tutorial/TutorialGate.h"
#include "Game/Tutorial/TutorialShowEnemies.h"
#include "Game/Tutorial/TutorialShowPath.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Game/Upgrades/Upgrades.h"
#include "Game/VisitingSystem/BoardData.h"
#include "Game/VisitingSystem/BoardPopulator.h"
#include "Game/VisitingSystem/CheckVisitsLeft.h"
#include "Game/VisitingSystem/PlayerDatabase.h"
#include "Game/VisitingSystem/VisitInteractionController.h"
#include "Game/VisitingSystem/VisitingSavedData.h"
#include "Game/WaveSaver.h"
#include "GameSettingHandler.h"
#include "GameSettings.h"
#include "Room.h"
#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "Scenes/AppInstallerTemplate.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/BuildMenuTemplates.h"
#include "Scenes/DamageDisplayParts.h"
#include "Scenes/EnemyTemplates.h"
#include "Scenes/EvolutionTemplates.h"
#include "Scenes/GameScene.h"
#include "Scenes/HeroParts.h"
#include "Scenes/HeroTemplates.h"
#include "Scenes/LoadingScreenTemplate.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/MatchHud.h"
#include "Scenes/MatchPages.h"
#include "Scenes/MenuAvatarTemplates.h"
#include "Scenes/MenuModuleTemplates.h"
#include "Scenes/MenuStatTemplates.h"
#include "Scenes/OneShotSoundTemplate.h"
#include "Scenes/ProjectileTemplates.h"
#include "Scenes/StartScreenScene.h"
#include "Scenes/TowerTemplates.h"
#include "Scenes/TutorialScene.h"
#include "Scenes/UpgradePages.h"
#include "Scenes/VisitingScene.h"
#include "UI/Game/BuildMenu.h"
#include "UI/Game/BuildMenuUIController.h"
#include "UI/GameProgressionIndicator.h"
#include "UI/InGame/DamageUI/GraphicEffectFade.h"
#include "UI/InGame/DamageUI/GraphicEffectMove.h"
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"
#include "UI/InGame/HeroSelectionMenu.h"
#include "UI/InGame/UiDisplayDreamDust.h"
#include "UI/InGame/UiDisplayHealthCounter.h"
#include "UI/InGame/UiDisplayWaveCount.h"
#include "UI/InGame/UiDisplayWaveProgress.h"
#include "UI/InGame/WaveDisplayController.h"
#include "UI/MainMenu/BaseMenuController.h"
#include "UI/MainMenu/BasicUpgradesController.h"
#include "UI/MainMenu/EndScreenController.h"
#include "UI/MainMenu/MiniMenuGameplay.h"
#include "UI/MainMenu/TowerUpdateController.h"
#include "UI/MainMenu/UpgradeController.h"
#include "UI/MainMenu/UpgradeStatPercent.h"
#include "UI/MainMenu/UpgradeStatValue.h"
#include "UI/MainMenu/VisitingEndScreenController.h"
#include "UI/SceneNavigatorCustomButtonTutorialUI.h"
#include "UI/SceneNavigatorCustomButtonUI.h"
#include "UI/Settings/SetJoistick.h"
#include "UI/Settings/SetMusic.h"
#include "UI/Settings/SetSound.h"
#include "UI/Settings/SetVibration.h"
#include "UI/Settings/SettingSetBase.h"
#include "UI/UIVisitButtonController.h"
#include "UI/UiDisplayBalance.h"
#include "UI/UiDisplayEssence.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

namespace {

/// The wave controllers, the match's set-up and end, and its analytics handlers.
void RegisterMatchSetupInjectables() {
    using DI::InjectableClass;
    // Register names the class and its engine base, and Method adds the member that receives the
    // services, once as text and once as a pointer. The registrations in the other groups follow
    // this form; a class listed without Method adds no inject method of its own.
    InjectableClass::Register<WaveController, engine::Component>().Method("Initialize", &WaveController::Initialize);
    // The variants inherit the controller's method.
    InjectableClass::Register<TutorialWaveController, engine::Component>();
    // Used for visits, where the portals come from BoardPopulator's board data. It depends on the
    // WaveController line above for its services, so a change to that method's parameters reaches
    // this class as well.
    InjectableClass::Register<VisitingWaveController, engine::Component>();
    InjectableClass::Register<OrderedGridSetup, engine::Component>().Method("Initialize",
                                                                            &OrderedGridSetup::Initialize);
    InjectableClass::Register<GamePreparingBehaviour, engine::Component>().Method("Initialize",
                                                                                  &GamePreparingBehaviour::Initialize);
    InjectableClass::Register<GameEnd, engine::Component>().Method("Initialize", &GameEnd::Initialize);
    InjectableClass::Register<GameSkinController, engine::Component>().Method("Initialize",
                                                                              &GameSkinController::Initialize);
    InjectableClass::Register<GameInit, engine::Component>().Method("Initialize", &GameInit::Initialize);
    InjectableClass::Register<TutorialDataSpawner, engine::Component>().Method("Initialize",
                                                                               &TutorialDataSpawner::Initialize);
    // The service taken here is the container itself, which BoardPopulator passes on when it
    // places portals. Without it Setup logs an error and leaves the board empty, yet still raises
    // its event.
    InjectableClass::Register<BoardPopulator, engine::Component>().Method("Initialize", &BoardPopulator::Initialize);
    // The two analytics handlers are components like the match's own parts, so they get their
    // services by the same route and need no special start here.
    InjectableClass::Register<OnGameStartedEventHandler, engine::Component>().Method(
        "Initialize", &OnGameStartedEventHandler::Initialize);
    InjectableClass::Register<OnGameFinishedEventHandler, engine::Component>().Method(
        "Initialize", &OnGameFinishedEventHandler::Initialize);
}

/// The towers; their evolutions and animations need no services.
void RegisterTowerInjectables() {
    using DI::InjectableClass;
    // Only the tower class is listed. An evolution or animation component that comes to need a
    // service has to be registered as well, with a Method of its own or one it inherits.
    InjectableClass::Register<BaseTower, engine::Component>().Method("Initialize", &BaseTower::Initialize);
}

/// The towers' actions, their evolutions' tags and data.
void RegisterTowerAssetTypes(engine::AssetCache& assets) {
    // The text is separate from the C++ class name even where the two are spelled alike, so
    // renaming a class does not rename its data. Change the text only together with whatever
    // refers to it.
    assets.RegisterType<BuildTowerInteractableAction>("BuildTowerInteractableAction");
    assets.RegisterType<EvolveTower>("EvolveTower");
    // RegisterAttackers registers this type again under the same text, because attackers key their
    // evolutions by it too. Keep the two lines equal.
    assets.RegisterType<EvolutionTag>("EvolutionTag");
    assets.RegisterType<TowerEvolutionData>("TowerEvolutionData");
}

/// The route preview of a match.
void RegisterPathDisplayInjectables() {
    // Written with its full namespace, as this function has a single registration and needs no
    // using-declaration.
    DI::InjectableClass::Register<PathDisplay, engine::Component>().Method("Initialize", &PathDisplay::Initialize);
}

/// The upgrade screens' stat labels and tower-level panel.
void RegisterUpgradeStatInjectables() {
    using DI::InjectableClass;
    // These classes live in the UI namespace, while the text names just the method, without class
    // or namespace.
    InjectableClass::Register<UI::UpgradeStatPercent, engine::Component>().Method("Initialize",
                                                                                  &UI::UpgradeStatPercent::Initialize);
    InjectableClass::Register<UI::UpgradeStatValue, engine::Component>().Method("Initialize",
                                                                                &UI::UpgradeStatValue::Initialize);
    InjectableClass::Register<UI::TowerUpdateController, engine::Component>().Method(
        "Initialize", &UI::TowerUpdateController::Initialize);
}

/// The first-level lesson's steps that follow the match's machines and board.
void RegisterFirstLevelTutorial() {
    using DI::InjectableClass;
    using namespace Game::Tutorial;
    // The using-directive above ends with this function, so names from Game::Tutorial stay out of
    // the other groups, whose classes are written without it.
    InjectableClass::Register<TutorialShowEnemies, engine::Component>().Method("Initialize",
                                                                               &TutorialShowEnemies::Initialize);
    InjectableClass::Register<TutorialShowPath, engine::Component>().Method("Initialize",
                                                                            &TutorialShowPath::Initialize);
    InjectableClass::Register<TutorialGate, engine::Component>().Method("Initialize", &TutorialGate::Initialize);
    InjectableClass::Register<TutorialBuildFoundation, engine::Component>().Method(
        "Initialize", &TutorialBuildFoundation::Initialize);
}

/// The step-list tutorial's steps that act on the battle.
void RegisterBattleTutorialStepInjectables() {
    using DI::InjectableClass;
    // The board step's registration carries the method for the three steps listed after it. If its
    // Initialize changes, the build, tower and evolve steps change with it.
    InjectableClass::Register<StepBubbleOnBoard, engine::Component>().Method("Initialize",
                                                                             &StepBubbleOnBoard::Initialize);
    // The build, tower and evolve steps inherit the board step's method.
    InjectableClass::Register<StepBuildBase, engine::Component>();
    InjectableClass::Register<StepBuildTower, engine::Component>();
    InjectableClass::Register<StepEvolveTurret, engine::Component>();
    // From here on each step brings its own Initialize, since these four do not build on the board
    // step's registration.
    InjectableClass::Register<StepGameStateChange, engine::Component>().Method("Initialize",
                                                                               &StepGameStateChange::Initialize);
    InjectableClass::Register<StepPlayStateChange, engine::Component>().Method("Initialize",
                                                                               &StepPlayStateChange::Initialize);
    InjectableClass::Register<StepPath, engine::Component>().Method("Initialize", &StepPath::Initialize);
    InjectableClass::Register<StepPortal, engine::Component>().Method("Initialize", &StepPortal::Initialize);
}

// Covers the classes that need nothing but injection. It is not the whole set: the build menu,
// HUD, attackers, match pages, menu status, upgrade pages, heroes and the visit register theirs in
// their own functions, beside the templates and asset types they belong with.
void RegisterInjectables() {
    using DI::InjectableClass;
    InjectableClass::Register<Upgrades, engine::Component>().Method("Initialize", &Upgrades::Initialize);
    InjectableClass::Register<TowerUgrades, engine::Component>().Method("Initialize", &TowerUgrades::Initialize);
    InjectableClass::Register<IdleSystem, engine::Component>().Method("Initialize", &IdleSystem::Initialize);
    // Without its allowance the component logs an error at its start and skips the daily check, so
    // visits would not be refilled by it.
    InjectableClass::Register<CheckVisitsLeft, engine::Component>().Method("Initialize", &CheckVisitsLeft::Initialize);
    // The handler subscribes to the settings in OnStart, so injection must reach it before then;
    // otherwise it logs an error and the mixer keeps its levels.
    InjectableClass::Register<GameSettingHandler, engine::Component>().Method("Initialize",
                                                                              &GameSettingHandler::Initialize);
    // The method is called Initialized here, and the enemy's further down Initializer. The text
    // repeats the member's real name, so renaming such a member means changing both arguments.
    InjectableClass::Register<SettingSetBase, engine::Component>().Method("Initialized", &SettingSetBase::Initialized);
    // Each toggle class inherits its base's method, so a pass injects a toggle once for either class.
    InjectableClass::Register<SetSound, engine::Component>();
    // The remaining toggles follow the same pattern as SetSound: a new toggle derived from
    // SettingSetBase needs a line here, but no Method.
    InjectableClass::Register<SetMusic, engine::Component>();
    InjectableClass::Register<SetVibration, engine::Component>();
    InjectableClass::Register<SetJoistick, engine::Component>();

    // The board.
    InjectableClass::Register<Interactable, engine::Component>().Method("Initialize", &Interactable::Initialize);
    InjectableClass::Register<Cell, engine::Component>();
    // The Initialize that BoardPopulator calls on a foundation takes the cell it stands on. That
    // is an ordinary set-up call made by hand after placement, not an inject method, and so it is
    // not named here.
    InjectableClass::Register<Foundation, engine::Component>();
    InjectableClass::Register<SimpleInteractable, engine::Component>();
    // The grid, the gate and the range display each name their own method, unlike the three
    // classes above.
    InjectableClass::Register<GridController, engine::Component>().Method("Initialize", &GridController::Initialize);
    InjectableClass::Register<Gate, engine::Component>().Method("Initialize", &Gate::Initialize);
    InjectableClass::Register<RangeDisplayer, engine::Component>().Method("Initialize", &RangeDisplayer::Initialize);

    // The enemies and their portals.
    InjectableClass::Register<Enemy, engine::Component>().Method("Initializer", &Enemy::Initializer);
    // A portal takes its services through its own method and shares nothing with the enemy's
    // registration above.
    InjectableClass::Register<EnemyPortal, engine::Component>().Method("Initialize", &EnemyPortal::Initialize);

    // The larger groups have functions of their own. A group added later must be called from here
    // or from RegisterGame, because nothing else in this file would run it.
    RegisterMatchSetupInjectables();
    RegisterTowerInjectables();
    RegisterPathDisplayInjectables();
    RegisterUpgradeStatInjectables();
    RegisterFirstLevelTutorial();
    RegisterBattleTutorialStepInjectables();
}

/// The build menu: its injected parts and its button template.
void RegisterBuildMenu(engine::Engine& engine) {
    using DI::InjectableClass;
    // The menu and its controller are registered separately, each with its own method; neither
    // line supplies services to the other class.
    InjectableClass::Register<UI::BuildMenu, engine::Component>().Method("Initialize", &UI::BuildMenu::Initialize);
    InjectableClass::Register<UI::BuildMenuUIController, engine::Component>().Method(
        "Initialize", &UI::BuildMenuUIController::Initialize);
    // The builder below captures this reference by reference, which in C++ binds it to the cache
    // itself and not to the local name. It therefore stays valid after the function returns, for
    // as long as the engine's cache lives. The other functions with such builders rely on the same
    // rule.
    engine::AssetCache& assets = engine.Assets();
    // The builder runs when the template is wanted, and the asset cache is captured because the
    // engine hands it nothing but the root object to fill.
    engine.Templates().Register(BuildMenuElementTemplatePath,
                                [&assets](engine::GameObject& root) { BuildBuildMenuElementTemplate(root, assets); });
}

/// The match HUD: its counters and wave panel follow injected services; the panel's card is a template.
void RegisterMatchHud(engine::Engine& engine) {
    using DI::InjectableClass;
    // The health counter has a method of its own and does not share the balance counter's,
    // although both are counters on the same HUD.
    InjectableClass::Register<UiDisplayHealthCounter, engine::Component>().Method("Initialize",
                                                                                  &UiDisplayHealthCounter::Initialize);
    // Both counters inherit the balance counter's method, so each is injected once for either class.
    InjectableClass::Register<UiDisplayBalance, engine::Component>().Method("Initialize",
                                                                            &UiDisplayBalance::Initialize);
    InjectableClass::Register<UiDisplayDreamDust, engine::Component>();
    // The wave count, the wave progress and the wave panel are three unrelated registrations: each
    // names its own method, so a service added to one must be added to the others separately.
    InjectableClass::Register<UiDisplayWaveCount, engine::Component>().Method("Initialize",
                                                                              &UiDisplayWaveCount::Initialize);
    InjectableClass::Register<UiDisplayWaveProgress, engine::Component>().Method("Initialize",
                                                                                 &UiDisplayWaveProgress::Initialize);
    InjectableClass::Register<WaveDisplayController, engine::Component>().Method("Initialize",
                                                                                 &WaveDisplayController::Initialize);
    // This builder needs only the root object, so the function is passed as it stands. Should it
    // come to need assets, it has to be wrapped in a lambda that captures the cache, like the
    // build menu's.
    engine.Templates().Register(EnemyCardTemplatePath, BuildEnemyCardTemplate);
}

/// The attackers: every kind inherits the common cycle's injection; their numbers and the tags
/// their evolutions are keyed by come from data; their projectiles and blasts are templates.
void RegisterAttackers(engine::Engine& engine) {
    // The one line that names the attackers' inject method; the five kinds below are listed
    // without one. A new kind needs its own line here, and a new service for all of them goes into
    // this method.
    DI::InjectableClass::Register<BaseEnemyAttackBehaviour, engine::Component>().Method(
        "Initialize", &BaseEnemyAttackBehaviour::Initialize);
    DI::InjectableClass::Register<EnemyRangeAttackerBehaviour, engine::Component>();
    DI::InjectableClass::Register<BallistaArrowAttackerBehaviour, engine::Component>();
    DI::InjectableClass::Register<DartSprayerAttackerBehaviour, engine::Component>();
    DI::InjectableClass::Register<TeddyLauncherAttackerBehaviour, engine::Component>();
    DI::InjectableClass::Register<EnemyMeleeAttackerBehaviour, engine::Component>();
    engine.Assets().RegisterType<AttackerStats>("AttackerStats");
    // The same type and text as in RegisterTowerAssetTypes, which RegisterGame calls earlier. The
    // repeat lets this group stand on its own, but the text has to match there.
    engine.Assets().RegisterType<EvolutionTag>("EvolutionTag");
    // The projectiles' builders are kept with the templates themselves; here the engine is passed
    // on so that they can register.
    RegisterProjectileTemplates(engine);
}

// Names the data types behind the board: the grid's and the gate's settings, the foundation and
// destroy actions, and the grid toggle. The action that builds towers is registered with the
// towers instead.
void RegisterBoardAssetTypes(engine::AssetCache& assets) {
    assets.RegisterType<GridSettings>("GridSettings");
    assets.RegisterType<GateSettings>("GateSettings");
    assets.RegisterType<BuildFoundationInteractableAction>("BuildFoundationInteractableAction");
    // Despite standing among the board's types it is an action like the one above, registered as
    // data so that it can be loaded by name and not created in code.
    assets.RegisterType<DestroyInteractableAction>("DestroyInteractableAction");
    assets.RegisterType<ToggleGridSO>("ToggleGridSO");
}

// Registers the two pieces a match's board is built from. A visit has a foundation template of its
// own under another path, registered in RegisterVisitingRoom, so a change to the foundation here
// does not reach a visit through this line.
void RegisterBoardTemplates(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    // The path constant is shared with the code that asks for the template, so the two cannot
    // drift apart as two separate texts could.
    engine.Templates().Register(CellTemplatePath,
                                [&assets](engine::GameObject& root) { BuildCellTemplate(root, assets); });
    engine.Templates().Register(FoundationTemplatePath,
                                [&assets](engine::GameObject& root) { BuildFoundationTemplate(root, assets); });
}

/// The match's pages: the gameplay page follows the playing machine, the end screen reads the
/// night's outcome; its reward row is a template.
void RegisterMatchPages(engine::Engine& engine) {
    using DI::InjectableClass;
    // This page and the end screen each name their own method; the gameplay page is not a base for
    // the end screen's injection.
    InjectableClass::Register<MiniMenuGameplay, engine::Component>().Method("Initialize",
                                                                            &MiniMenuGameplay::Initialize);
    // The visit's end page is registered in RegisterVisitingRoom without a Method and inherits
    // this one, so a parameter added here must be a service that a visit provides too.
    InjectableClass::Register<EndScreenController, engine::Component>().Method("Initialize",
                                                                               &EndScreenController::Initialize);
    // The reward row's builder takes no assets and is therefore passed directly.
    engine.Templates().Register(EndScreenRewardTemplatePath, BuildEndScreenRewardTemplate);
}

/// The main menu's standing (chapter, night, visits left, essence), the visiting search's
/// opponents and the privacy link's address.
void RegisterMenuStatus(engine::AssetCache& assets) {
    using DI::InjectableClass;
    // The progression display and the visit button are injected separately, so each can be placed
    // in a scene without the other.
    InjectableClass::Register<GameProgressionIndicator, engine::Component>().Method(
        "Initialize", &GameProgressionIndicator::Initialize);
    InjectableClass::Register<UIVisitButtonController, engine::Component>().Method(
        "Initialize", &UIVisitButtonController::Initialize);
    // Listed without a Method, as UiDisplayDreamDust is in RegisterMatchHud; its services have to
    // come through an inherited one.
    InjectableClass::Register<UiDisplayEssence, engine::Component>();
    // PlayerDatabase refuses a list without players by throwing while it is read, so code that
    // holds a loaded database can draw an opponent without testing for an empty list.
    assets.RegisterType<PlayerDatabase>("PlayerDatabase");
    assets.RegisterType<PrivacyPolicySettings>("PrivacyPolicySettings");
}

/// What the upgrade pages' category panels show: the tower-level panels, the stat rows and the
/// avatars.
void RegisterMenuModules(engine::Engine& engine) {
    // The three calls cover templates alone. Components on these panels that need services are
    // registered elsewhere, for example the stat labels and the tower-level panel in
    // RegisterUpgradeStatInjectables.
    RegisterMenuModuleTemplates(engine);
    RegisterMenuStatTemplates(engine);
    RegisterMenuAvatarTemplates(engine);
}

/// The upgrades pages: their categories' data, the panel and the upgrade list (both injected),
/// and the templates of their tabs, rows and upgrade-list modules.
void RegisterUpgradePages(engine::Engine& engine) {
    using DI::InjectableClass;
    // The panel and the upgrade list are separate classes with separate methods, and neither
    // inherits its services from the other's registration.
    InjectableClass::Register<UI::UpgradeController, engine::Component>().Method("Initialize",
                                                                                 &UI::UpgradeController::Initialize);
    InjectableClass::Register<UI::BasicUpgradesController, engine::Component>().Method(
        "Initialize", &UI::BasicUpgradesController::Initialize);
    // The two data types must be known before a page asks for its categories. Registering them
    // beside the pages keeps everything the pages load in one place.
    engine.Assets().RegisterType<MenuUpgradesDataHolder>("MenuUpgradesDataHolder");
    engine.Assets().RegisterType<UpgradeDataContainer>("UpgradeDataContainer");
    RegisterUpgradePageTemplates(engine);
}

/// The heroes: the hero kinds and their spawner take services, as does the selection window; the
/// heroes and the window's entry are templates, and each hero's data ties it to its category.
void RegisterHeroes(engine::Engine& engine) {
    using DI::InjectableClass;
    // A HeroProjectile is injected once for either class; its Initialize only stores services.
    InjectableClass::Register<BaseHero, engine::Component>().Method("Initialize", &BaseHero::Initialize);
    // No Method here: naming one would add a second inject method for an object that is already
    // served through BaseHero.
    InjectableClass::Register<HeroProjectile, engine::Component>();
    // The controller that spawns heroes is not a hero itself, so it brings its own method.
    InjectableClass::Register<HeroController, engine::Component>().Method("Initialize", &HeroController::Initialize);
    InjectableClass::Register<UI::HeroSelectionMenu, engine::Component>().Method("Initialize",
                                                                                 &UI::HeroSelectionMenu::Initialize);
    // Registered apart from the hero templates below: the data type is looked up in the asset
    // cache, the templates by path in the engine's template registry.
    engine.Assets().RegisterType<HeroData>("HeroData");
    RegisterHeroTemplates(engine);
    engine::AssetCache& assets = engine.Assets();
    // The selection window's entry is the only template registered directly in this function; it
    // needs the cache, so the builder captures it.
    engine.Templates().Register(HeroSelectionElementTemplatePath, [&assets](engine::GameObject& root) {
        BuildHeroSelectionElementTemplate(root, assets);
    });
}

/// The battle's feedback: the damage numbers' models, effects and template. The health bars, the
/// damage display and the height sort need no services.
void RegisterBattleFeedback(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    // The asset names leave out the UI namespace, so a class of the same name in another namespace
    // would need a different text.
    assets.RegisterType<UI::VisualScreenGraphicElementsHolder>("VisualScreenGraphicElementsHolder");
    assets.RegisterType<UI::GraphicEffectFade>("GraphicEffectFade");
    assets.RegisterType<UI::GraphicEffectMove>("GraphicEffectMove");
    // Only the damage number is a template here; the three lines above register the data it is
    // drawn and animated from.
    RegisterDamageNumberTemplate(engine);
}

// Holds the asset types that several parts of the game share, or that have no group of their own:
// upgrades, animation, rooms, nights and waves, skins, enemies and visiting boards. Types used by
// one group are registered in that group's function.
void RegisterAssetTypes(engine::AssetCache& assets) {
    assets.RegisterType<UpgradeTag>("UpgradeTag");
    assets.RegisterType<CategoryElementTag>("CategoryElementTag");
    assets.RegisterType<UpgradeInfo>("UpgradeInfo");
    assets.RegisterType<PermanentUpgradeCategoryHolder>("PermanentUpgradeCategoryHolder");
    assets.RegisterType<TowerLevelInfo>("TowerLevelInfo");
    assets.RegisterType<TowerLevelIconData>("TowerLevelIconData");
    assets.RegisterType<UpgradeCatalog>("UpgradeCatalog");
    // The two animation types belong to the engine and not to the game, yet they too must be
    // registered here before animation data can be loaded by type.
    assets.RegisterType<engine::AnimationSet>("AnimationSet");
    assets.RegisterType<engine::AnimatorController>("AnimatorController");
    // BootGame lists and loads rooms by this type to check a requested first room, which is one
    // reason RegisterGame runs before that check.
    assets.RegisterType<Room>("Room");
    // The text comes from the loader's own constant, so the registration and RoomManagerLoader
    // cannot disagree about where the room list is found.
    assets.RegisterType<RoomManager>(RoomManagerLoader::AssetFolder);
    assets.RegisterType<MenuPageTag>("MenuPageTag");
    // Nights and waves are three separate types, so each level of the data can be loaded and named
    // by itself.
    assets.RegisterType<NightCollection>("NightCollection");
    assets.RegisterType<NightData>("NightData");
    assets.RegisterType<WaveData>("WaveData");
    assets.RegisterType<GameSkinData>("GameSkinData");

    // The enemies.
    assets.RegisterType<EnemyTag>("EnemyTag");
    // Kept apart from EnemyTag: the tag and the numbers are separate assets with separate names.
    assets.RegisterType<EnemyStats>("EnemyStats");
    // The visiting boards.
    assets.RegisterType<BoardData>("BoardData");
}

/// The visit: its countdown, its paying end page, its hosts' foundations and its room.
void RegisterVisitingRoom(engine::Engine& engine) {
    using DI::InjectableClass;
    // The method is given both the playing machine and the inventory, so both services must be
    // available in a visit even though just the machine is kept. Without the machine the countdown
    // still reaches 0, but no wave starts.
    InjectableClass::Register<VisitInteractionController, engine::Component>().Method(
        "Initialize", &VisitInteractionController::Initialize);
    // The visit's end page inherits the end page's method.
    InjectableClass::Register<VisitingEndScreenController, engine::Component>();
    engine::AssetCache& assets = engine.Assets();
    // A path of its own keeps the visit's foundation apart from the one a normal match uses.
    engine.Templates().Register(VisitingFoundationTemplatePath,
                                [&assets](engine::GameObject& root) { BuildVisitingFoundationTemplate(root, assets); });
    // The scene is built each time it is wanted, from whatever the builder reads at that moment;
    // nothing of it is created during registration.
    engine.Scenes().Register("Visiting", [&assets](engine::Scene& scene) { BuildVisitingScene(scene, assets); });
}

/// The Tutorial room: the first level taught tap by tap, with its pointers.
void RegisterTutorialRoom(engine::Engine& engine) {
    // The three pointer builders take only the root object, so they are passed directly and the
    // cache is fetched after them, for the scene alone.
    engine.Templates().Register(TutorialPointerTemplatePath, BuildTutorialPointerTemplate);
    engine.Templates().Register(TutorialPathArrowTemplatePath, BuildTutorialPathArrowTemplate);
    engine.Templates().Register(TutorialPlayPointerTemplatePath, BuildTutorialPlayPointerTemplate);
    engine::AssetCache& assets = engine.Assets();
    // The name has to agree with the Room asset called Tutorial that the main menu's tutorial
    // button looks up, since a room's name is used as its scene's name.
    engine.Scenes().Register("Tutorial", [&assets](engine::Scene& scene) { BuildTutorialScene(scene, assets); });
}

// Registers the start screen, an empty scene, the match and the main menu. BootGame passes a scene
// name or a room's name to the engine's boot, so each room that can be entered needs a scene
// registered under the same name, here or in the visit's and the tutorial's functions.
void RegisterRoomScenes(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.Scenes();
    engine::AssetCache& assets = engine.Assets();
    // When no first scene or room is requested, BootGame falls back to FirstSceneName, which must
    // therefore be among the registered names.
    scenes.Register("StartScreen", [&assets](engine::Scene& scene) { BuildStartScreen(scene, assets); });
    // Registers a scene that can be entered but builds nothing; the unused parameter is left
    // unnamed.
    scenes.Register("Empty", [](engine::Scene&) {});
    scenes.Register("Game", [&assets](engine::Scene& scene) { BuildGameScene(scene, assets); });
    // The menu's builder returns the buttons that leave it, and their targets are attached here,
    // which keeps the choice of rooms out of the menu's layout. The rooms are loaded while the
    // scene is being built, so the Room type has to be registered by then.
    scenes.Register(MainMenuSceneName, [&assets](engine::Scene& scene) {
        MainMenuSceneButtons leaveMenu = BuildMainMenuScene(scene, assets);
        // The room is handed over as a pointer straight from the cache. The cache gives null for a
        // room it cannot read, and that null would be passed on here untested.
        leaveMenu.PlayButton->AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(assets.Get<Room>("Game"));
        // The tutorial button leads into the first night once the first-level lesson is done.
        leaveMenu.TutorialButton->AddComponent<SceneNavigatorCustomButtonTutorialUI>().SetRooms(
            assets.Get<Room>("Game"), assets.Get<Room>("Tutorial"));
    });
}

} // namespace

// Must be called before the engine boots: the two callbacks added below have to be in place when
// the engine raises its events, and the first scene has to be known by name.
void RegisterGame(engine::Engine& engine) {
    // Takes no engine, because the injectable set is reached through static calls and is not kept
    // in the engine.
    RegisterInjectables();
    RegisterAssetTypes(engine.Assets());
    RegisterBoardAssetTypes(engine.Assets());
    RegisterBoardTemplates(engine);
    engine.Templates().Register("Prefabs/OneShotSound", BuildOneShotSound);
    engine.Templates().Register(LoadingScreenPath, BuildLoadingScreen);
    // Captures the engine itself and not the cache, so the engine must outlive its template
    // registrations. The cache is fetched when the installer is built.
    engine.Templates().Register(AppInstaller::AppInstallerPath,
                                [&engine](engine::GameObject& root) { BuildAppInstaller(root, engine.Assets()); });
    RegisterEnemyTemplates(engine);
    // Called before RegisterAttackers, which registers EvolutionTag a second time.
    RegisterTowerAssetTypes(engine.Assets());
    RegisterEvolutionTemplates(engine);
    RegisterBuildMenu(engine);
    RegisterTowerTemplates(engine);
    RegisterAttackers(engine);
    RegisterMatchPages(engine);
    // Registers the balance counter's inject method, on which the menu's counters registered next
    // can build.
    RegisterMatchHud(engine);
    RegisterMenuStatus(engine.Assets());
    RegisterMenuModules(engine);
    RegisterUpgradePages(engine);
    RegisterHeroes(engine);
    RegisterBattleFeedback(engine);
    // The injectable set is taken once every registration above is in.
    engine.OnCodeLoaded.Add([](engine::Engine&) { DI::VantorInjectUtils::Scan(); });
    // Uses the engine the event passes in and captures nothing. The installer's template was
    // registered above, so its path is known before the first scene.
    engine.OnBeforeFirstScene.Add([](engine::Engine& e) { AppInstaller::AutoInitialize(e); });

    RegisterRoomScenes(engine);
    // Adds two more injectable classes although the scan's callback is already in place. That
    // works because the lambda runs when the engine raises OnCodeLoaded and not when it is added;
    // calling Scan directly up there would miss them.
    RegisterVisitingRoom(engine);
    RegisterTutorialRoom(engine);
}
