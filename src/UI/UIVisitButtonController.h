#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class Text;
}
class CustomButtonAnimation;
class VisitingSavedData;

/// The visit button's label: the visits left, green while any remain; with none left it is red
/// and the button on its own object ignores the pointer. Set once before the first frame.
class UIVisitButtonController : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(VisitingSavedData& visitingSavedData) { _visitingSavedData = &visitingSavedData; }
    /// Scene data.
    void SetVisitsLeftText(engine::Text* visitsLeftText);

    /// "3 left".
    static std::string VisitsLeftText(int visitsLeft);

protected:
    void OnStart() override;

private:
    engine::Weak<engine::Text> _visitsLeftText;
    VisitingSavedData* _visitingSavedData = nullptr;
    engine::Weak<CustomButtonAnimation> _button;
};
