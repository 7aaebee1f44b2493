/*
 * Picks the DreamEssence balance for the base class to follow.
 */
#include "UI/UiDisplayEssence.h"

#include "Game/InventorySystem.h"

engine::ObservableValue<int>& UiDisplayEssence::Balance(InventorySystem& inventorySystem) const {
    return inventorySystem.DreamEssence;
}
