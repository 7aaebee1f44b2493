/*
 * Links an object's hits to floating numbers: OnStart subscribes to the damage, ShowDamage passes
 * each hit to the controller, and OnDestroy ends the subscription.
 */
#include "Game/Grid/DisplayDamage.h"

#include "UI/InGame/DamageUI/DamageDisplayController.h"
#include "UI/InGame/DamageUI/IDisplayDamage.h"
#include "Utility/FloatText.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void DisplayDamage::OnStart() {
    _damagable = GetGameObject().GetComponent<IDisplayDamage>();
    if (!_damagable) {
        engine::Log::ErrorF("'{}' has a DisplayDamage but nothing whose damage it could show", GetGameObject().Name());
        return;
    }
    // The interface pointer cannot tell whether its object still lives, so the component behind it
    // supplies a weak handle for OnDestroy to test.
    if (auto* life = dynamic_cast<engine::Component*>(_damagable)) _damagableLife = life->GetWeak();
    auto* controller = GetScene() ? GetScene()->FindObjectOfType<UI::DamageDisplayController>() : nullptr;
    if (!controller) {
        engine::Log::WarningF(NoControllerWarning, GetGameObject().Name());
        return;
    }
    _controller = controller->GetWeakAs<UI::DamageDisplayController>();
    // The callback holds a plain this, so the id is kept to remove it before this component goes.
    _listener = _damagable->AddOnDamageTaken([this](float damage) { ShowDamage(damage); });
}

void DisplayDamage::ShowDamage(float damage) {
    if (UI::DamageDisplayController* controller = _controller.Get())
        controller->RequestGraphicElement(_damagable->GetTransform(), UI::GraphicType::DAMAGE_DEFAULT,
                                          FloatText(damage));
}

void DisplayDamage::OnDestroy() {
    // A zero id means that nothing was subscribed; an expired handle means that the damagable went
    // first and its pointer must not be used.
    if (_listener != 0 && _damagableLife) _damagable->RemoveOnDamageTaken(_listener);
}
