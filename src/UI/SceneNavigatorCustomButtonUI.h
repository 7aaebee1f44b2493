#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

struct Room;

/// On an animated button (an IButtonClick on its own object): a click loads its room with the
/// loading screen.
class SceneNavigatorCustomButtonUI : public engine::Component {
public:
    /// The room to load; null makes clicks do nothing (editor data).
    void SetRoom(Room* room) { _room = room; }

protected:
    /// Subscribes to the first IButtonClick among its object's components (an error when there is none).
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClick();

    Room* _room = nullptr;
    engine::Subscription _click;
};
