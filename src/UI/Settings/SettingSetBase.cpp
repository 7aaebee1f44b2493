/*
 * Links one toggle to GameSettings: OnCreate routes the toggle's changes to SetValue, while
 * subclasses read their flag through Settings and put it in with SetButton.
 */
#include "UI/Settings/SettingSetBase.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

void SettingSetBase::Initialized(GameSettings& gameSettings) { _gameSettings = &gameSettings; }

void SettingSetBase::OnCreate() {
    engine::Toggle* toggle = GetGameObject().GetComponentInChildren<engine::Toggle>(true);
    if (!toggle) {
        engine::Log::ErrorF("Setting '{}' has no toggle to show", GetGameObject().Name());
        // With no toggle found, _toggle stays empty and later SetButton calls do nothing.
        return;
    }
    _toggle = toggle->GetWeakAs<engine::Toggle>();
    toggle->OnValueChanged.Subscribe(*this, [this](bool value) { SetValue(value); });
}

void SettingSetBase::SetButton(bool isOn) {
    if (auto* toggle = _toggle.Get()) toggle->SetIsOn(isOn);
}

void SettingSetBase::SetValue(bool /*value*/) {}

GameSettings* SettingSetBase::Settings() const {
    // Callers test the returned pointer, so a missing injection costs a log line, not a crash.
    if (!_gameSettings)
        engine::Log::ErrorF("Setting '{}' has no GameSettings; it shows and changes nothing", GetGameObject().Name());
    return _gameSettings;
}
