#pragma once

#include "engine/scene/Component.h"

class RoomManager;

/// A debugging aid: LoadRoom (also callable by name, "LoadRoom") loads the first Game room with the
/// loading screen.
class TestLoad : public engine::Component {
public:
    TestLoad();

    /// Loads the first Game room; an error when there is none or no manager.
    void LoadRoom();

protected:
    /// Takes the room manager.
    void OnCreate() override;

private:
    RoomManager* _roomManager = nullptr;
};
