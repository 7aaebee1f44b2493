#pragma once

#include <string>

namespace engine {
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

/// "Menu/Stats/<upgradeName>".
std::string StatTemplatePath(const std::string& upgradeName);

/// One stat row of a category panel for the UpgradeInfo asset `upgradeName`: what the stat is, the
/// upgrade's name, and its number. A tower's damage and range show their value after every bonus
/// (the base from the kind's AttackerStats), the other stats their bonus as a percentage. A row is
/// 300 × 96 and is placed by its holder's layout; the panel instantiating it injects it. An
/// unknown name logs an error and builds an empty row.
void BuildStatTemplate(engine::GameObject& root, engine::AssetCache& assets, const std::string& upgradeName);

/// Registers the row of every upgrade the category panels show (all but the tower levels).
void RegisterMenuStatTemplates(engine::Engine& engine);
