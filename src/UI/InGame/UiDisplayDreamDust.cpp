/*
 * Gives the base display the inventory's own DreamDust value, by reference.
 */
#include "UI/InGame/UiDisplayDreamDust.h"

#include "Game/InventorySystem.h"

engine::ObservableValue<int>& UiDisplayDreamDust::Balance(InventorySystem& inventorySystem) const {
    return inventorySystem.DreamDust();
}
