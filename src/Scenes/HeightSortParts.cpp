/*
 * Gives a unit a SortingGroup on the Units layer, then a HeightSort that takes the pivot offset
 * and, through `moves`, its constant-update switch.
 */
#include "Scenes/HeightSortParts.h"

#include "Game/SortingLayers.h"
#include "HeightSort.h"

#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"

void AddHeightSort(engine::GameObject& unit, float offsetPivot, bool moves) {
    unit.AddComponent<engine::SortingGroup>().SetSortingLayer(SortingLayers::Units);
    auto& sort = unit.AddComponent<HeightSort>();
    sort.SetOffsetPivot(offsetPivot);
    sort.SetConstantUpdate(moves);
}
