/*
 * Connects a button to the opening of the privacy page. OnStart adds the click listener and keeps
 * its id, a click reads the address from the settings at that moment and gives it to the engine's
 * URL opener, and OnDestroy uses the id to take the listener off.
 */
#include "UI/PrivacyPolicy.h"

#include "Data/PrivacyPolicySettings.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void PrivacyPolicy::SetPrivacyPolicyButton(engine::Button* button) {
    _privacyPolicyButton = button ? button->GetWeakAs<engine::Button>() : engine::Weak<engine::Button>{};
}

std::string PrivacyPolicy::PrivacyPolicyURL() const { return _settings ? _settings->Url : std::string(); }

void PrivacyPolicy::OpenPrivacyPolicy() {
    engine::UrlOpener* urls = EngineRef().Urls();
    if (!urls) {
        engine::Log::Error("No web pages can be opened here");
        return;
    }
    // The opener logs a refused address itself.
    (void)urls->Open(PrivacyPolicyURL());
}

void PrivacyPolicy::OnStart() {
    engine::Button* button = _privacyPolicyButton.Get();
    if (!button) {
        engine::Log::ErrorF("The privacy link on '{0}' has no button", GetGameObject().Name());
        return;
    }
    _clickListener = button->AddListener([this] { OpenPrivacyPolicy(); });
}

void PrivacyPolicy::OnDestroy() {
    // The button is held weakly and may be gone before this component, in which case there is
    // nothing to remove.
    if (engine::Button* button = _privacyPolicyButton.Get()) button->RemoveListener(_clickListener);
}
