#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class UIImage;
} // namespace engine

/// One button of the build menu's ring: the action's icon, its price, a lock mark and a
/// selection mark. The menu prepares it with Setup and dims it as the wallet changes.
class BuildMenuElement : public engine::Component {
public:
    /// The alpha of a dimmed (unaffordable or disabled) button.
    static constexpr float DimmedAlpha = 0.5f;

    /// Template data: the parts the element drives. Any of them may be null; the element then
    /// leaves that part alone.
    void SetParts(engine::UIImage* image, engine::Button* button, engine::Text* price,
                  engine::GameObject* selectedIndicator, engine::GameObject* lockIcon);

    /// Shows `icon` (a sprite name; empty hides the icon) and `price` ("+<price>" in green for a
    /// sell button). A disabled button shows no price, stays dimmed, cannot be pressed and ignores
    /// every later EnableButton / DisableButton. Returns the button the menu listens to.
    engine::Button* Setup(const std::string& icon, int price, bool isSell, bool isDisabled);
    /// Dims the button and makes it unpressable, unless it was set up disabled.
    void DisableButton();
    /// Undims it and makes it pressable, unless it was set up disabled.
    void EnableButton();
    void Lock();
    void UnLock();
    void Select();
    void Deselect();
    /// Null when the template has none or it is gone.
    engine::Button* Button() const { return _button.Get(); }

protected:
    /// Takes the canvas group on its own object.
    void OnCreate() override;

private:
    void SetDimmed(bool dimmed);

    engine::Weak<engine::UIImage> _image;
    engine::Weak<engine::Button> _button;
    engine::Weak<engine::Text> _price;
    engine::Weak<engine::GameObject> _selectedIndicator;
    engine::Weak<engine::GameObject> _lockIcon;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    bool _isDisabled = false;
};
