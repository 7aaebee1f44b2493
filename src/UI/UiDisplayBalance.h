#pragma once

#include "engine/events/ObservableValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
}
class InventorySystem;

/// A wallet balance written into a text from the counter's first frame on, following every change.
/// The dust and essence counters differ only in which balance they follow.
class UiDisplayBalance : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(InventorySystem& inventorySystem) { _inventorySystem = &inventorySystem; }
    /// Scene data.
    void SetAmountText(engine::Text* amountText);

protected:
    void OnStart() override;
    /// The balance this counter shows.
    virtual engine::ObservableValue<int>& Balance(InventorySystem& inventorySystem) const = 0;
    /// The counter's name in the log ("dust", "essence").
    virtual const char* CurrencyName() const = 0;

private:
    engine::Weak<engine::Text> _amountText;
    InventorySystem* _inventorySystem = nullptr;
};
