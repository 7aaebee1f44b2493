#pragma once

#include "Framework/DI/IInstaller.h"

#include "engine/scene/Component.h"

namespace engine {
class Engine;
}

class IdleSystem;
class SaveSystem;
class TowerUgrades;
class UpgradeStatsSystem;
class Upgrades;

/// The composition root: sits on the template at AppInstallerPath with the object container and
/// the five service components it refers to. Install registers the nine long-lived services in the
/// root container and hands the five saved states that live outside components to the save system.
class AppInstaller : public engine::Component, public DI::IInstaller {
public:
    static constexpr const char* AppInstallerPath = "Prefabs/AppInstaller";

    /// Runs once, before the first scene: creates the root container "Root", lends it to the
    /// template's object container, instantiates the template and keeps it across scene loads. The
    /// loan ends on every path; a template that cannot be instantiated throws after that.
    static void AutoInitialize(engine::Engine& engine);

    /// The template's components (the editor's references).
    void SetReferences(SaveSystem& saveSystem, Upgrades& upgrades, UpgradeStatsSystem& upgradeStatsSystem,
                       IdleSystem& idleSystem, TowerUgrades& towerUpgrades);

    void Install(DI::ContainerBuilder& builder) override;

private:
    SaveSystem* _saveSystem = nullptr;
    Upgrades* _upgrades = nullptr;
    UpgradeStatsSystem* _upgradeStatsSystem = nullptr;
    IdleSystem* _idleSystem = nullptr;
    TowerUgrades* _towerUpgrades = nullptr;
};
