#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class AnimatorController;
class AssetCache;
class GameObject;
} // namespace engine
class MainMenuPage;
class MenuPageTag;
struct MainMenuSceneButtons;

/// The pieces the main menu's scene is built from, shared by its builder files.
namespace MainMenuParts {

/// Where the main page's buttons stand, above the safe area's bottom edge, and the size of the
/// buttons to the other pages; the menu tutorial's spotlight targets share them.
namespace MainPageLayout {
inline constexpr engine::Vector2 SecondaryButtonSize{300, 131};
inline constexpr float SecondaryColumnX = 165;
/// The lower and upper rows of page buttons, and the play button standing on the chapter's rug
/// above them.
inline constexpr float LowerRowY = 40 + 131 / 2.0f;
inline constexpr float UpperRowY = LowerRowY + 131 + 24;
inline constexpr float PlayButtonY = UpperRowY + 131 / 2.0f + 36 + 200 / 2.0f;
} // namespace MainPageLayout

/// What one scene build needs everywhere.
struct Builder {
    engine::AssetCache& Assets;
    const engine::AnimatorController* ButtonPress = nullptr;

    /// The page tag `name`; a missing one is logged and gives null.
    const MenuPageTag* Tag(const std::string& name) const;
};

/// A page under `pages`, stretched over it and hidden until its controller shows it.
engine::GameObject& PageObject(engine::GameObject& pages, const std::string& name);
/// The page's menu-page component with its tag and header title.
MainMenuPage& AddMainMenuPage(const Builder& builder, engine::GameObject& page, const std::string& tagName,
                              const std::string& title);

/// A wide animated button with `icon` at its left and `caption` filling the rest, clear of both edges.
engine::GameObject& CaptionedButton(const Builder& builder, engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, engine::Vector2 size, engine::Vector2 position,
                                    const std::string& icon, const std::string& caption, float captionSize,
                                    engine::Color captionColor);

/// The main page: the title, the standing (chapter, night, the chapter's rug and toys), the play or
/// tutorial button and the buttons to the other pages; the visit button shows the visits left.
MainMenuSceneButtons BuildMainPage(const Builder& builder, engine::GameObject& pages);
/// The visiting page: the player against an opponent still to find, and the search button that
/// leads into the Visiting room.
void BuildVisitingPage(const Builder& builder, engine::GameObject& pages);

/// The menu's one-time tutorial over everything under `menu` (the object with the menu
/// controller): a step list keyed "tutorial" that spotlights the Towers page button, the first
/// tower's level purchase, its evolution tooltip and then loads the Game room.
void BuildMenuTutorial(const Builder& builder, engine::GameObject& menu);

} // namespace MainMenuParts
