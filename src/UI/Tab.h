#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class Button;
class UIImage;
} // namespace engine

/// One icon tab of a TabController, on an object that carries a button.
class Tab : public engine::Component {
public:
    /// Scene data: the icon image (may be null).
    void SetImage(engine::UIImage* image);
    /// The button of this tab's object; null when it has none.
    engine::Button* Button() const;

    /// Shows `icon` on the tab.
    void Setup(const std::string& icon);
    /// Raises the button's image to 50 (local y) in 0.3 s, cutting short a running raise or drop.
    void Select();
    /// Drops the button's image back to 0 the same way.
    void Unselect();

protected:
    /// Takes the button of this object.
    void OnCreate() override;

private:
    void MoveButtonImageTo(float localY);

    engine::Weak<engine::UIImage> _image;
    engine::Weak<engine::Button> _button;
};
