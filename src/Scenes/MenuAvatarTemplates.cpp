/*
 * Turns a fixed table of kind and sprite pairs into templates that each build one picture.
 * Registration walks the table and stores a builder under the path of each kind; the builder looks
 * its kind up in the same table when it runs, so a new table entry is enough to get a registered
 * portrait.
 */
#include "Scenes/MenuAvatarTemplates.h"

#include "Scenes/SceneWidgets.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <iterator>

namespace {

struct Avatar {
    const char* Kind;
    const char* Sprite;
};

/// The heroes' battle sprites serve as their portraits.
constexpr Avatar Avatars[] = {
    {"Ballista", "tower_ballista"}, {"Teddy", "tower_teddy"},    {"Plasma", "tower_plasma"},
    {"Pillowguard", "hero_knight"}, {"Starling", "hero_archer"},
};

} // namespace

std::string AvatarTemplatePath(const std::string& kind) { return "Menu/Avatars/" + kind; }

void BuildAvatarTemplate(engine::GameObject& root, const std::string& kind) {
    engine::RectTransform& rect = engine::RectTransform::Of(root);
    // The picture fills whatever holder the panel gives it.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto it =
        std::find_if(std::begin(Avatars), std::end(Avatars), [&](const Avatar& avatar) { return kind == avatar.Kind; });
    // The lookup is exact and case-sensitive: "Teddy" gives tower_teddy, while "teddy" finds
    // nothing. On a miss the root keeps its stretched rect and gets no picture.
    if (it == std::end(Avatars)) {
        engine::Log::ErrorF("There is no avatar for '{}'", kind);
        return;
    }
    SceneWidgets::AddPicture(root, it->Sprite);
}

void RegisterMenuAvatarTemplates(engine::Engine& engine) {
    for (const Avatar& avatar : Avatars) {
        const std::string kind = avatar.Kind;
        engine.Templates().Register(AvatarTemplatePath(kind),
                                    [kind](engine::GameObject& root) { BuildAvatarTemplate(root, kind); });
    }
}
