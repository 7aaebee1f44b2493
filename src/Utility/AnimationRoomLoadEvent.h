#pragma once

#include "engine/scene/Component.h"

struct Room;

/// Called by the start screen's animation event ("LoadRoom"): loads the main-menu room once the
/// game's tutorial is done (the preference key "gameTutorial" exists), else the tutorial room.
class AnimationRoomLoadEvent : public engine::Component {
public:
    /// The name animation events call LoadRoom by.
    static constexpr const char* LoadRoomMethod = "LoadRoom";

    AnimationRoomLoadEvent();

    /// The tutorial room and the main-menu room (set by its builder in `src/Scenes/`).
    void SetRooms(Room* roomTutorial, Room* roomMenu) {
        _roomTutorial = roomTutorial;
        _roomMenu = roomMenu;
    }

    /// Starts the load of the room the preference chooses, with the loading screen.
    void LoadRoom();
    /// For a start screen without its animation: LoadRoom this many seconds after the first frame.
    void LoadRoomAfter(double seconds) { _loadAfterSeconds = seconds; }

protected:
    void OnStart() override;

private:
    Room* _roomTutorial = nullptr;
    Room* _roomMenu = nullptr;
    double _loadAfterSeconds = -1;
};
