#pragma once

#include "engine/scene/Component.h"

/// Marks the player as having met the tutorial: every click of the animated button on its own
/// object writes "_tutorial" = 1 to the preference store.
class TutorialSaceOnClick : public engine::Component {
public:
    static constexpr const char* TutorialKey = "_tutorial";

protected:
    /// Subscribes to the CustomButtonAnimation on its own object; logs an error when there is none.
    void OnCreate() override;
};
