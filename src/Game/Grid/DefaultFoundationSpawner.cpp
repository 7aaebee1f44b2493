/*
 * Places the starting foundations of a board by walking a list of coordinates and building one
 * foundation on each cell found. It needs the board's cells to exist already, because they are
 * looked up during Setup.
 */
#include "Game/Grid/DefaultFoundationSpawner.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void DefaultFoundationSpawner::Setup() {
    GridController* grid = GetGridController();
    if (!grid) {
        engine::Log::Error("The foundation spawner found no board to furnish");
        return;
    }
    for (const auto& [x, y] : _cells) {
        Cell* cell = grid->GetCell(x, y);
        if (!cell) {
            engine::Log::ErrorF("The foundation spawner's cell ({0}, {1}) is not on the board; skipped", x, y);
            continue;
        }
        engine::GameObject* made = EngineRef().Instantiate(_foundationPrefab, &cell->GetGameObject());
        Foundation* foundation = made ? made->GetComponent<Foundation>() : nullptr;
        if (!foundation) {
            engine::Log::ErrorF("The foundation template \"{0}\" made no foundation", _foundationPrefab);
            if (made) EngineRef().Destroy(*made);
            // A bad template is tried and logged again for each remaining cell, since one failure
            // does not end the loop.
            continue;
        }
        made->GetTransform().SetLocalPosition({0, 0});
        cell->SetOccupied(true);
        foundation->Initialize(*cell);
    }
}
