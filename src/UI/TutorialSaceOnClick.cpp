/*
 * Records a click on the animated button as a preference value.
 */
#include "UI/TutorialSaceOnClick.h"

#include "UI/Buttons/CustomButtonAnimation.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"

void TutorialSaceOnClick::OnCreate() {
    auto* button = GetGameObject().GetComponent<CustomButtonAnimation>();
    if (!button) {
        engine::Log::ErrorF("TutorialSaceOnClick on '{}' has no animated button", GetGameObject().Name());
        return;
    }
    button->OnClick().Subscribe(*this, [this] {
        // Repeated clicks write the same 1, so they change nothing further; without a preference
        // store the click is not recorded.
        if (engine::PreferenceStore* preferences = EngineRef().Preferences()) preferences->SetInt(TutorialKey, 1);
    });
}
