/*
 * Loads the music setting into the toggle and stores changes; without settings both steps are
 * skipped.
 */
#include "UI/Settings/SetMusic.h"

#include "GameSettings.h"

void SetMusic::OnStart() {
    if (GameSettings* settings = Settings()) SetButton(settings->Music.Value());
}

void SetMusic::SetValue(bool value) {
    if (GameSettings* settings = Settings()) settings->SetMusic(value);
}
