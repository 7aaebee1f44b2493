#pragma once

#include "UI/Settings/SettingSetBase.h"

/// The toggle of the vibration setting: shows GameSettings::Vibration before the first frame and writes every
/// change back through GameSettings::SetVibration.
class SetVibration : public SettingSetBase {
protected:
    void OnStart() override;
    void SetValue(bool value) override;
};
