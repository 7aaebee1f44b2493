#pragma once

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
class UIImage;
} // namespace engine

/// A button that shows a contour around itself while selected.
class ButtonContur : public engine::Button {
public:
    bool IsSelected = false;

    /// Scene data; any may be null. The name and icon are only shown, never changed by code.
    void SetReferences(engine::UIImage* contur, engine::Text* name, engine::UIImage* icon);

    void SelectButton();
    void DeselectButton();

private:
    void ShowContur(bool shown);

    engine::Weak<engine::UIImage> _contur;
    engine::Weak<engine::Text> _name;
    engine::Weak<engine::UIImage> _icon;
};
