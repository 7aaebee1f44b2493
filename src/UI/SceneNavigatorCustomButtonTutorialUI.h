#pragma once

#include "engine/scene/Component.h"

struct Room;

/// On an animated button (an IButtonClick on its own object): a click loads one room once the
/// game's tutorial is done and the tutorial room before that, with the loading screen. Whether the
/// tutorial is done (the preference key "gameTutorial" exists) is read once, at creation.
class SceneNavigatorCustomButtonTutorialUI : public engine::Component {
public:
    /// The preference key whose presence means the game's tutorial is done.
    static constexpr const char* TutorialDoneKey = "gameTutorial";

    /// The room after the tutorial and the tutorial room (set by its builder in `src/Scenes/`); null
    /// makes that choice do nothing.
    void SetRooms(Room* room, Room* roomTutorial) {
        _room = room;
        _roomTutorial = roomTutorial;
    }

protected:
    /// Reads the preference and subscribes to the first IButtonClick among its object's
    /// components (an error when there is none).
    void OnCreate() override;

private:
    void OnClick();

    Room* _room = nullptr;
    Room* _roomTutorial = nullptr;
    bool _isTutorialFinished = false;
};
