#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <cstdint>

namespace UI {
class DamageDisplayController;
}
class IDisplayDamage;

/// Shows every hit on its object's IDisplayDamage (an enemy) as a floating damage number of the
/// scene's DamageDisplayController. Without a controller in the scene it warns once and shows none.
class DisplayDamage : public engine::Component {
public:
    static constexpr const char* NoControllerWarning =
        "'{}' shows no damage numbers: its scene has no DamageDisplayController";

protected:
    /// Finds the damagable and the controller, and listens to the hits.
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowDamage(float damage);

    engine::Weak<UI::DamageDisplayController> _controller;
    IDisplayDamage* _damagable = nullptr;
    engine::Weak<engine::Component> _damagableLife;
    std::uint64_t _listener = 0;
};
