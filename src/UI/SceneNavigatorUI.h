#pragma once

#include "engine/scene/Component.h"

struct Room;

/// On a plain button: a click loads its room with the loading screen.
class SceneNavigatorUI : public engine::Component {
public:
    /// The room to load; null makes clicks do nothing (set by its builder in `src/Scenes/`).
    void SetRoom(Room* room) { _room = room; }

protected:
    /// Listens to the engine::Button on its own object (an error when there is none).
    void OnCreate() override;

private:
    void OnClick();

    Room* _room = nullptr;
};
