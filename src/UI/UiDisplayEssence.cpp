#include "UI/UiDisplayEssence.h"

#include "Game/InventorySystem.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void UiDisplayEssence::SetAmountText(engine::Text* amountText) {
    _amountText = amountText ? amountText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void UiDisplayEssence::OnStart() {
    if (!_inventorySystem) {
        engine::Log::ErrorF("The essence counter on '{0}' has no wallet to follow", GetGameObject().Name());
        return;
    }
    _inventorySystem->DreamEssence.Subscribe(*this, [this](const int& essence) {
        if (engine::Text* text = _amountText.Get()) text->SetText(std::to_string(essence));
    });
}
