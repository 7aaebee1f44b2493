/*
 * Builds the application's root container and fills it with the long-lived services.
 * AutoInitialize publishes the root, lends it while the template is instantiated, then keeps the
 * template across scene loads. Install needs the pointers from SetReferences first, because it
 * dereferences them unchecked. It mixes plain objects, created here and owned by their resolvers,
 * with template components that are only referred to weakly, and registers the saved states with
 * the save system.
 */
#include "Game/AppInstaller.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/DICore.h"
#include "Framework/DI/GameObjectContainer.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/Save/SaveSystem.h"
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/IdleSystem/IdleSystem.h"
#include "Game/InventorySystem.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "Game/Upgrades/Upgrades.h"
#include "Game/VisitingSystem/VisitingSavedData.h"
#include "Game/WaveSaver.h"
#include "GameSettings.h"

#include "engine/Engine.h"
#include "engine/log/CallbackGuard.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace {

/// A service the root owns: the resolver keeps it alive for the run.
template <class T> std::shared_ptr<DI::SingletonResolver> Owned(std::shared_ptr<T> instance) {
    return std::make_shared<DI::SingletonResolver>(std::move(instance), std::vector{DI::Type::Of<T>()});
}

/// A component of the template: its object owns it, the container refers to it while it lives.
template <class T> std::shared_ptr<DI::SingletonResolver> Referenced(T& instance) {
    return std::make_shared<DI::SingletonResolver>(instance.template GetWeakAs<T>(), std::vector{DI::Type::Of<T>()});
}

} // namespace

void AppInstaller::AutoInitialize(engine::Engine& engine) {
    auto root = std::make_shared<DI::Container>("Root");
    DI::DICore::SetRoot(root);
    // The root lasts as long as this engine's run: the components it refers to go with the engine.
    engine.OnShutdown.Add([set = std::weak_ptr<DI::Container>(root)](engine::Engine&) {
        // Clears the global root only if it is still this one, so a root set in the meantime
        // survives. The weak pointer keeps the handler from prolonging the container's life.
        if (DI::DICore::Root() == set.lock()) DI::DICore::SetRoot(nullptr);
    });
    auto loan = DI::GameObjectContainer::TempSetContainer(root, true);
    engine::GameObject* app = nullptr;
    engine::CallbackGuard::Run("instantiating the app installer", [&] { app = engine.Instantiate(AppInstallerPath); });
    // The loan is given back before the null check, so the exception below cannot leave the root
    // lent out.
    loan->Dispose();
    if (!app) throw std::runtime_error(std::string("Could not instantiate ") + AppInstallerPath);
    engine.DontDestroyOnLoad(*app);
}

void AppInstaller::SetReferences(SaveSystem& saveSystem, Upgrades& upgrades, UpgradeStatsSystem& upgradeStatsSystem,
                                 IdleSystem& idleSystem, TowerUgrades& towerUpgrades) {
    _saveSystem = &saveSystem;
    _upgrades = &upgrades;
    _upgradeStatsSystem = &upgradeStatsSystem;
    _idleSystem = &idleSystem;
    _towerUpgrades = &towerUpgrades;
}

void AppInstaller::Install(DI::ContainerBuilder& builder) {
    // These local pointers are shared with the resolvers, so the objects outlive this call as long
    // as the container keeps its resolvers. The save system below gets references to the same
    // instances that are injected elsewhere.
    auto inventory = std::make_shared<InventorySystem>();
    auto settings = std::make_shared<GameSettings>();
    auto waves = std::make_shared<WaveSaver>();
    auto visiting = std::make_shared<VisitingSavedData>();

    builder.Add(Owned(inventory));
    builder.Add(Referenced(*_saveSystem));
    builder.Add(Owned(settings));
    builder.Add(Referenced(*_upgradeStatsSystem));
    builder.Add(Owned(waves));
    builder.Add(Referenced(*_upgrades));
    builder.Add(Referenced(*_idleSystem));
    builder.Add(Referenced(*_towerUpgrades));
    builder.Add(Owned(visiting));

    // Five states are saved: the four objects created above and IdleSystem, which is a template
    // component. Of the services, only these are registered here.
    _saveSystem->RegisterState(*waves, "WaveSaver");
    _saveSystem->RegisterState(*settings, "GameSettings");
    _saveSystem->RegisterState(*inventory, "InventorySystem");
    _saveSystem->RegisterState(*_idleSystem, "IdleSystem");
    // The key is spelled "VisitingSaveData", unlike the type VisitingSavedData, so it cannot be
    // derived from the type name.
    _saveSystem->RegisterState(*visiting, "VisitingSaveData");
}
