#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
}
struct PrivacyPolicySettings;

/// The button that opens the privacy-policy page in the device's browser; the address is a game
/// setting (PrivacyPolicySettings).
class PrivacyPolicy : public engine::Component {
public:
    /// Scene data.
    void SetPrivacyPolicyButton(engine::Button* button);
    void SetSettings(const PrivacyPolicySettings* settings) { _settings = settings; }

    /// The address the button opens; empty without settings.
    std::string PrivacyPolicyURL() const;
    /// Opens the address through the engine's URL opener, which refuses anything but https.
    void OpenPrivacyPolicy();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Weak<engine::Button> _privacyPolicyButton;
    const PrivacyPolicySettings* _settings = nullptr;
    std::uint64_t _clickListener = 0;
};
