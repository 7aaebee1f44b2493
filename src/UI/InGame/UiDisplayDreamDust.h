#pragma once

#include "UI/UiDisplayBalance.h"

/// The match's DreamDust balance in the HUD.
class UiDisplayDreamDust : public UiDisplayBalance {
protected:
    engine::ObservableValue<int>& Balance(InventorySystem& inventorySystem) const override;
    const char* CurrencyName() const override { return "dust"; }
};
