/*
 * Loads the joystick setting into the toggle and stores changes; without settings both steps are
 * skipped.
 */
#include "UI/Settings/SetJoistick.h"

#include "GameSettings.h"

void SetJoistick::OnStart() {
    if (GameSettings* settings = Settings()) SetButton(settings->JoistickVisibility.Value());
}

void SetJoistick::SetValue(bool value) {
    if (GameSettings* settings = Settings()) settings->SetJoyVisibility(value);
}
