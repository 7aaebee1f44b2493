#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

/// A closable window with a title and a description. Its object starts active in the scene so
/// that it hides itself when the scene starts, not at the first Show.
class TooltipWindow : public engine::Component {
public:
    /// Scene data; any may be null.
    void SetReferences(engine::Button* close, engine::Text* title, engine::Text* description);

    /// Shows the window with both texts. `pos` is taken for callers that pass the pressed
    /// button's position; the window stays where the scene placed it.
    void Setup(const std::string& title, const std::string& description, float pos);
    void Show();
    void Hide();

protected:
    /// Hides the window and lets the close button hide it.
    void OnCreate() override;

private:
    engine::Weak<engine::Button> _close;
    engine::Weak<engine::Text> _title;
    engine::Weak<engine::Text> _description;
};
