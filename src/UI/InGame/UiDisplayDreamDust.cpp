#include "UI/InGame/UiDisplayDreamDust.h"

#include "Game/InventorySystem.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void UiDisplayDreamDust::SetAmountText(engine::Text* amountText) {
    _amountText = amountText ? amountText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void UiDisplayDreamDust::OnStart() {
    if (!_inventorySystem) {
        engine::Log::ErrorF("The dust counter on '{0}' has no wallet to follow", GetGameObject().Name());
        return;
    }
    _inventorySystem->DreamDust().Subscribe(*this, [this](const int& dust) {
        if (engine::Text* text = _amountText.Get()) text->SetText(std::to_string(dust));
    });
}
