#include "Game/Grid/Foundation.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/GridController.h"

#include "engine/scene/GameObject.h"

void Foundation::Initialize(Cell& owner) {
    _owner = owner.GetWeakAs<Cell>();
    RegisterToGrid();
    if (GridController* grid = GetGridController()) grid->FoundationBuilt(*this);
}

void Foundation::OnDestroy() {
    if (Cell* owner = _owner.Get()) owner->SetOccupied(false);
    GridController* grid = GetGridController();
    // When the board itself goes (its scene closes) nothing is being sold, so nothing is refunded.
    if (grid && !grid->IsDestroyed() && grid->IsActiveAndEnabled()) grid->FoundationDestroyed(*this);
}
