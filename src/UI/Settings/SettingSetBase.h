#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Toggle;
}

class GameSettings;

/// The common part of the settings screen's on/off toggles: it finds the toggle on its object or
/// below it and passes every change of the toggle to SetValue. Each subclass shows one flag of
/// GameSettings before its first frame and writes that flag back from SetValue.
class SettingSetBase : public engine::Component {
public:
    /// Inject method: the settings shown and changed (a long-lived service).
    void Initialized(GameSettings& gameSettings);
    /// Sets the toggle's state (which reports a change through SetValue).
    void SetButton(bool isOn);

protected:
    /// Finds the toggle and follows its changes.
    void OnCreate() override;
    /// A change of the toggle's state; the base does nothing.
    virtual void SetValue(bool value);
    /// The injected settings; null, with an error in the log, when nothing was injected.
    GameSettings* Settings() const;

private:
    GameSettings* _gameSettings = nullptr;
    engine::Weak<engine::Toggle> _toggle;
};
