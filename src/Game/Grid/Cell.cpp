/*
 * Keeps a cell's coordinates and decides whether it accepts a tap by asking the wave controller,
 * which is looked up once at start and held weakly.
 */
#include "Game/Grid/Cell.h"

#include "Game/Grid/GridController.h"
#include "Game/Grid/WaveController.h"

#include "engine/scene/GameObject.h"

void Cell::Initialize(int x, int y) {
    _x = x;
    _y = y;
}

void Cell::OnStart() {
    GridController* grid = GetGridController();
    WaveController* waves = grid ? grid->GetGameObject().GetComponent<WaveController>() : nullptr;
    if (waves) _waveController = waves->GetWeakAs<WaveController>();
}

bool Cell::CanInteractWith() {
    WaveController* waves = _waveController.Get();
    return !waves || !waves->IsBlockingPath(*this);
}
