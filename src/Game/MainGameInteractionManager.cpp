#include "Game/MainGameInteractionManager.h"

void MainGameInteractionManager::ChangeState(MainInteractionStates state) {
    _state = state;
    // Listeners re-read the mode on every request, so an unchanged mode is announced too.
    OnStateChanged(state);
}
