#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class GameObject;
class Text;
class UIImage;
} // namespace engine
class CustomButtonAnimation;
struct CategoryElementTag;

/// One hero of the selection window: its category's icon and name, a mark while it is the chosen
/// one, and the button that chooses it.
class HeroSelectionElement : public engine::Component {
public:
    /// Template data: the icon, the name label and the selection mark (any may be null).
    void SetReferences(engine::UIImage* icon, engine::Text* name, engine::GameObject* selectedIcon);

    /// Shows `icon` (a sprite name) and `name`, and remembers the hero's tag.
    void Setup(const std::string& icon, const std::string& name, const CategoryElementTag* tag);
    void SelectElement();
    void DeselectElement();

    const CategoryElementTag* Tag() const { return _tag; }
    /// The button on the entry's own object; null when it has none.
    ::CustomButtonAnimation* CustomButtonAnimation() const { return _buttonAnimation.Get(); }

protected:
    /// Takes the button on its own object.
    void OnCreate() override;

private:
    void SetMarkShown(bool shown);

    engine::Weak<engine::UIImage> _icon;
    engine::Weak<engine::Text> _name;
    engine::Weak<engine::GameObject> _selectedIcon;
    const CategoryElementTag* _tag = nullptr;
    engine::Weak<::CustomButtonAnimation> _buttonAnimation;
};
