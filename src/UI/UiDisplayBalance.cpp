/*
 * Follows the balance that the subclass picks through Balance and writes it into the text as a
 * plain number. Initialize must run before OnStart, or the counter logs an error and follows
 * nothing.
 */
#include "UI/UiDisplayBalance.h"

#include "Game/InventorySystem.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void UiDisplayBalance::SetAmountText(engine::Text* amountText) {
    _amountText = amountText ? amountText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void UiDisplayBalance::OnStart() {
    if (!_inventorySystem) {
        engine::Log::ErrorF("The {0} counter on '{1}' has no wallet to follow", CurrencyName(), GetGameObject().Name());
        return;
    }
    Balance(*_inventorySystem).Subscribe(*this, [this](const int& amount) {
        if (engine::Text* text = _amountText.Get()) text->SetText(std::to_string(amount));
    });
}
