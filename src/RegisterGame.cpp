#include "RegisterGame.h"

#include "Framework/DI/VantorInjectUtils.h"
#include "Framework/DI/InjectableClass.h"
#include "Framework/Save/SaveSystem.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/InventorySystem.h"
#include "Game/VisitingSystem/VisitingSavedData.h"
#include "GameSettings.h"
#include "Framework/Stats/CategoryElementTag.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/IdleSystem/IdleSystem.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Game/Upgrades/Upgrades.h"
#include "Game/VisitingSystem/CheckVisitsLeft.h"
#include "GameSettingHandler.h"
#include "Scenes/AppInstallerTemplate.h"
#include "Scenes/OneShotSoundTemplate.h"
#include "Data/UpgradeCatalog.h"
#include "Data/Tags/Menu/MenuPageTag.h"
#include "Scenes/MainMenuScene.h"
#include "UI/Settings/SettingSetBase.h"
#include "Game/AppInstaller.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorController.h"

namespace {

void RegisterInjectables() {
    using DI::InjectableClass;
    InjectableClass::Register<Upgrades, engine::Component>().Method("Initialize", &Upgrades::Initialize);
    InjectableClass::Register<TowerUgrades, engine::Component>().Method("Initialize", &TowerUgrades::Initialize);
    InjectableClass::Register<IdleSystem, engine::Component>().Method("Initialize", &IdleSystem::Initialize);
    InjectableClass::Register<CheckVisitsLeft, engine::Component>().Method("Initialize", &CheckVisitsLeft::Initialize);
    InjectableClass::Register<GameSettingHandler, engine::Component>().Method("Initialize",
                                                                             &GameSettingHandler::Initialize);
    InjectableClass::Register<SettingSetBase, engine::Component>().Method("Initialized", &SettingSetBase::Initialized);
}

void RegisterAssetTypes(engine::AssetCache& assets) {
    assets.RegisterType<UpgradeTag>("UpgradeTag");
    assets.RegisterType<CategoryElementTag>("CategoryElementTag");
    assets.RegisterType<UpgradeInfo>("UpgradeInfo");
    assets.RegisterType<PermanentUpgradeCategoryHolder>("PermanentUpgradeCategoryHolder");
    assets.RegisterType<TowerLevelInfo>("TowerLevelInfo");
    assets.RegisterType<TowerLevelIconData>("TowerLevelIconData");
    assets.RegisterType<UpgradeCatalog>("UpgradeCatalog");
    assets.RegisterType<engine::AnimationSet>("AnimationSet");
    assets.RegisterType<engine::AnimatorController>("AnimatorController");
    assets.RegisterType<MenuPageTag>("MenuPageTag");
}

} // namespace

void RegisterGame(engine::Engine& engine) {
    RegisterInjectables();
    RegisterAssetTypes(engine.Assets());
    engine.Templates().Register("Prefabs/OneShotSound", BuildOneShotSound);
    engine.Templates().Register(AppInstaller::AppInstallerPath,
                                [&engine](engine::GameObject& root) { BuildAppInstaller(root, engine.Assets()); });
    // The injectable set is taken once every registration above is in.
    engine.OnCodeLoaded.Add([](engine::Engine&) { DI::VantorInjectUtils::Scan(); });
    engine.OnBeforeFirstScene.Add([](engine::Engine& e) { AppInstaller::AutoInitialize(e); });

    engine.Scenes().Register("Empty", [](engine::Scene&) {});
    engine.Scenes().Register(MainMenuSceneName, [&engine](engine::Scene& scene) {
        MainMenuSceneButtons leaveMenu = BuildMainMenuScene(scene, engine.Assets());
        // Room navigation (play: the game room, tutorial: the tutorial room) goes on these buttons.
        static_cast<void>(leaveMenu);
    });
}
