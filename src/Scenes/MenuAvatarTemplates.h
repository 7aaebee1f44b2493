#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

/// "Menu/Avatars/<kind>".
std::string AvatarTemplatePath(const std::string& kind);

/// The still picture of a tower kind or a hero on a category panel, AvatarSize square, centred
/// on its holder. An unknown kind logs an error and builds an empty picture.
void BuildAvatarTemplate(engine::GameObject& root, const std::string& kind);

/// Registers the avatar of every tower kind and hero.
void RegisterMenuAvatarTemplates(engine::Engine& engine);
