#pragma once

#include "UI/Settings/SettingSetBase.h"

/// The toggle of the music setting: shows GameSettings::Music before the first frame and writes every
/// change back through GameSettings::SetMusic.
class SetMusic : public SettingSetBase {
protected:
    void OnStart() override;
    void SetValue(bool value) override;
};
