#pragma once

#include "UI/UiDisplayBalance.h"

/// The DreamEssence balance in the menu's header.
class UiDisplayEssence : public UiDisplayBalance {
protected:
    engine::ObservableValue<int>& Balance(InventorySystem& inventorySystem) const override;
    const char* CurrencyName() const override { return "essence"; }
};
