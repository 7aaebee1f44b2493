#pragma once

namespace engine {
class AssetCache;
class GameObject;
} // namespace engine

/// The template at "Prefabs/AppInstaller": the object container, the composition root and the
/// long-lived service components (save system, upgrades, stats, idle stamp, tower levels), plus the
/// settings' audio handler and the sound manager, so every room has the mixer set and a live
/// sound manager. The upgrade categories and tower tables come from the "Default" UpgradeCatalog.
void BuildAppInstaller(engine::GameObject& root, engine::AssetCache& assets);
