#pragma once

#include "Game/Grid/GridSetupAction.h"

#include "engine/events/Event.h"

#include <vector>

namespace DI {
class Container;
}
class BoardData;
class Foundation;

/// Lays out a visit's board from one of its BoardData picked at random: foundations that block
/// paths, prebuilt towers locked against taps with their foundations, and portals that are not the
/// wave controller's. A tower template is any template with an Interactable on its root.
class BoardPopulator : public GridSetupAction {
public:
    /// Raised at the end of Setup.
    engine::Event<> OnBoardPopulated;
    /// Raised for every foundation placed.
    engine::Event<Foundation&> OnFoundationBuilt;

    /// Inject-marked.
    void Initialize(DI::Container& container);
    /// Scene data.
    void SetBoardDatas(std::vector<const BoardData*> boardDatas) { _boardDatas = std::move(boardDatas); }

    void Setup() override;

private:
    void PlaceFoundations(GridController& grid, const BoardData& board);
    void PlaceTower(Foundation& foundation, const std::string& towerPrefab, const BoardData& board);
    void PlacePortals(GridController& grid, const BoardData& board);

    std::vector<const BoardData*> _boardDatas;
    DI::Container* _container = nullptr;
};
