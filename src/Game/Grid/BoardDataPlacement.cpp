/*
 * Turns the records of a preset board into live objects: coordinates are resolved to a cell, then
 * a template is instantiated as a child of that cell and the expected component on it is handed
 * back. Foundations and portals go through one shared helper, so a bad template is reported and
 * cleaned up the same way for both. A foundation comes back uninitialized, while a portal is
 * injected and set up before it is returned.
 */
#include "Game/Grid/BoardDataPlacement.h"

#include "Framework/DI/VantorInjectUtils.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace {

/// The component T on the root of a new instance of `templatePath` under `parent`; null, with the
/// instance removed again, when the template gives none.
template <class T>
T* InstantiateWith(const std::string& templatePath, engine::GameObject& parent, const BoardData& board,
                   const char* what) {
    engine::Engine& engine = *parent.GetEngine();
    engine::GameObject* object = engine.Instantiate(templatePath, &parent);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) {
        engine::Log::ErrorF("Board {0}: the template '{1}' gives no {2}; it is skipped", board.Name(), templatePath,
                            what);
        // The template may load yet lack the component; without this the useless instance would
        // stay under the cell.
        if (object) engine.Destroy(*object);
        return nullptr;
    }
    object->GetTransform().SetLocalPosition({0, 0});
    return found;
}

} // namespace

Cell* BoardDataPlacement::CellAt(GridController& grid, std::pair<int, int> coordinates, const BoardData& board) {
    Cell* cell = grid.GetCell(coordinates.first, coordinates.second);
    if (!cell)
        engine::Log::ErrorF("Board {0}: no cell at ({1}, {2}) on the {3}x{4} board; the record is skipped",
                            board.Name(), coordinates.first, coordinates.second, grid.Columns(), grid.Rows());
    return cell;
}

Foundation* BoardDataPlacement::PlaceFoundation(Cell& cell, const BoardData::BoardCellData& data,
                                                const BoardData& board) {
    return InstantiateWith<Foundation>(data.FoundationPrefab, cell.GetGameObject(), board, "foundation");
}

EnemyPortal* BoardDataPlacement::PlacePortal(Cell& cell, const BoardData::PortalData& data, DI::Container& container,
                                             const BoardData& board) {
    // Set before the template is tried, so the cell stays locked even when no portal comes of it.
    cell.IgnorePointer = true;
    auto* portal = InstantiateWith<EnemyPortal>(data.PortalPrefab, cell.GetGameObject(), board, "portal");
    if (!portal) return nullptr;
    // Injection comes first, so that the dependencies are in place when InitialSetup hands over
    // the cell and the wave elements.
    DI::VantorInjectUtils::InjectRoot(container, portal->GetGameObject());
    portal->InitialSetup(cell, data.WaveElements, container);
    return portal;
}
