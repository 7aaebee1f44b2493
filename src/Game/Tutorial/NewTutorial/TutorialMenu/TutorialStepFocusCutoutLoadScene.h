#pragma once

#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutout.h"

struct Room;

namespace Tutorial {

/// A focus step whose tap loads a room with the loading screen. The load is started and runs on
/// its own (it outlives the menu scene it unloads); the step ends in the same call, so the next
/// step starts while the loading screen comes up.
class TutorialStepFocusCutoutLoadScene : public TutorialStepFocusCutout {
public:
    /// Scene data: the room to load; null makes the tap load nothing (an error).
    void SetRoom(Room* room) { _room = room; }

protected:
    void OnClickAction() override;

private:
    void StartRoomLoad();

    Room* _room = nullptr;
};

} // namespace Tutorial
