#pragma once

#include "engine/scene/Component.h"

struct Room;

/// On an animated button (an IButtonClick on its own object): a click loads its room with the
/// loading screen.
class SceneNavigatorCustomButtonUI : public engine::Component {
public:
    /// The room to load; null makes clicks do nothing (set by its builder in `src/Scenes/`).
    void SetRoom(Room* room) { _room = room; }

protected:
    /// Subscribes to the first IButtonClick among its object's components (an error when there is none).
    void OnCreate() override;

private:
    void OnClick();

    Room* _room = nullptr;
};
