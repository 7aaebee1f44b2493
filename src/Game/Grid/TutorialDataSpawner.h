#pragma once

#include "Game/Grid/GridSetupAction.h"

#include "engine/events/Event.h"
#include "engine/scene/Weak.h"

#include <vector>

namespace DI {
class Container;
}
class BoardData;
class EnemyPortal;
class GameStateMachine;

/// Lays out the first-level tutorial's board from one BoardData: foundations and portals, all
/// locked against taps. Its foundations leave their cells unoccupied, so paths may run through
/// them; its portals are not the wave controller's.
class TutorialDataSpawner : public GridSetupAction {
public:
    /// Raised at the end of Setup.
    engine::Event<> OnDataSetupDone;

    /// Inject-marked; the game machine is not used.
    void Initialize(GameStateMachine& gameStateMachine, DI::Container& container);
    /// Scene data.
    void SetBoardData(const BoardData* boardData) { _boardData = boardData; }

    void Setup() override;
    /// The portals placed, in the board's order.
    std::vector<EnemyPortal*> SpawnedPortals() const;

private:
    void PlaceFoundations(GridController& grid);
    void PlacePortals(GridController& grid);

    const BoardData* _boardData = nullptr;
    std::vector<engine::Weak<EnemyPortal>> _portals;
    GameStateMachine* _gameStateMachine = nullptr;
    DI::Container* _container = nullptr;
};
