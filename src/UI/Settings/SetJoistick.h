#pragma once

#include "UI/Settings/SettingSetBase.h"

/// The toggle of the joystick-visibility setting: shows GameSettings::JoistickVisibility before the first frame and
/// writes every change back through GameSettings::SetJoyVisibility.
class SetJoistick : public SettingSetBase {
protected:
    void OnStart() override;
    void SetValue(bool value) override;
};
