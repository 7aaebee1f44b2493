/*
 * Puts the saved vibration flag into the toggle at start and stores each later change.
 */
#include "UI/Settings/SetVibration.h"

#include "GameSettings.h"

void SetVibration::OnStart() {
    if (GameSettings* settings = Settings()) SetButton(settings->Vibration.Value());
}

void SetVibration::SetValue(bool value) {
    if (GameSettings* settings = Settings()) settings->SetVibration(value);
}
