/*
 * Puts the saved sound flag into the toggle at start and stores later changes.
 */
#include "UI/Settings/SetSound.h"

#include "GameSettings.h"

void SetSound::OnStart() {
    if (GameSettings* settings = Settings()) SetButton(settings->Sounds.Value());
}

void SetSound::SetValue(bool value) {
    if (GameSettings* settings = Settings()) settings->SetSound(value);
}
