#pragma once

#include "UI/Settings/SettingSetBase.h"

/// The toggle of the sound-effects setting: shows GameSettings::Sounds before the first frame and writes every
/// change back through GameSettings::SetSound.
class SetSound : public SettingSetBase {
protected:
    void OnStart() override;
    void SetValue(bool value) override;
};
