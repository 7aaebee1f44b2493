#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class Text;
}

/// The match's info panel: a title and a description, showing the default description until
/// something is described.
class InGameTooltip : public engine::Component {
public:
    static constexpr const char* DefaultDescription = "Info about the towers and powerups will appear here ...";

    /// Scene data.
    void SetTexts(engine::Text* title, engine::Text* description);

    /// Sets both texts, then lays out the panel at once.
    void SetupDescription(const std::string& title, const std::string& description);
    /// No title and the default description.
    void SetDefaultText();

protected:
    void OnCreate() override;

private:
    engine::Weak<engine::Text> _title;
    engine::Weak<engine::Text> _description;
};
