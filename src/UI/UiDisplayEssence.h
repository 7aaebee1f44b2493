#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
}
class InventorySystem;

/// The DreamEssence balance in the menu's header, following every change from its first frame on.
class UiDisplayEssence : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(InventorySystem& inventorySystem) { _inventorySystem = &inventorySystem; }
    /// Scene data.
    void SetAmountText(engine::Text* amountText);

protected:
    void OnStart() override;

private:
    engine::Weak<engine::Text> _amountText;
    InventorySystem* _inventorySystem = nullptr;
};
