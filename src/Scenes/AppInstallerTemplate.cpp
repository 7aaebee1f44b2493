/*
 * Assembles the application's root object in three steps: it adds the components, hands five of
 * the services to the installer, then passes the upgrade catalog's data to the two components that
 * use it.
 */
#include "Scenes/AppInstallerTemplate.h"

#include "Data/UpgradeCatalog.h"
#include "Framework/DI/GameObjectContainer.h"
#include "Framework/Save/SaveSystem.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/AppInstaller.h"
#include "Game/IdleSystem/IdleSystem.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "Game/Upgrades/Upgrades.h"
#include "GameSettingHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

void BuildAppInstaller(engine::GameObject& root, engine::AssetCache& assets) {
    root.AddComponent<DI::GameObjectContainer>();
    auto& installer = root.AddComponent<AppInstaller>();
    auto& saveSystem = root.AddComponent<SaveSystem>();
    auto& upgrades = root.AddComponent<Upgrades>();
    auto& stats = root.AddComponent<UpgradeStatsSystem>();
    auto& idle = root.AddComponent<IdleSystem>();
    auto& towerUpgrades = root.AddComponent<TowerUgrades>();
    root.AddComponent<GameSettingHandler>();
    root.AddComponent<SoundManager>();
    // Takes the services by reference, so they have to be added first; the settings handler and
    // sound manager are not passed.
    installer.SetReferences(saveSystem, upgrades, stats, idle, towerUpgrades);

    // Without the catalog the object is still complete and wired, but no categories or tower
    // levels are set here.
    if (const auto* catalog = assets.Get<UpgradeCatalog>("Default")) {
        upgrades.SetPermanentUpgradeCategories(catalog->Categories);
        towerUpgrades.SetTowerLevelInfos(catalog->TowerLevels);
    }
}
