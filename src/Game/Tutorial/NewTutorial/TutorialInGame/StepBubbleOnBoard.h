#pragma once

#include "Game/Tutorial/NewTutorial/StepBubble.h"

#include "engine/math/Vector2.h"

#include <utility>

class Cell;
class FocusCutout;
class GridController;
class Interactable;
class MainGameInteractionManager;

/// What the build, tower and evolve steps share: a cell of the board to point at, the spotlight
/// that waits there for the player's tap, and the board services that open the build menu on it.
/// A missing cell, foundation or tower is logged with the cell and ends the step, so the list goes on.
class StepBubbleOnBoard : public StepBubble {
public:
    static constexpr float FocusRadius = 0.025f;

    /// Inject-marked; only stores its arguments.
    void Initialize(GridController& gridController, MainGameInteractionManager& mainGameInteractionManager);
    /// Scene data: (column, row) of the cell the step works on.
    void SetCellPos(std::pair<int, int> cell) { cellPos = cell; }

protected:
    /// The bubble, then the scene's FocusCutout.
    void LookUpReferences() override;

    /// The cell at cellPos, or null (the board has none there, or the step has no board).
    Cell* CellAtPos() const;
    /// The build steps' start: the spotlight closes on the cell at cellPos (kept as the current
    /// cell) and waits for the tap, then the bubble shows; a missing cell ends the step.
    void StartOnCell();
    /// Closes the spotlight over `worldPoint` and hands it the tap, which runs SpotlightTapped once.
    void FocusOn(engine::Vector2 worldPoint);
    /// What the player's tap on the spotlight does.
    virtual void SpotlightTapped() = 0;
    /// From now on the bubble's hide ends the step; the board's taps act normally again and the
    /// build menu opens on `target`, as if the player had tapped it.
    void OpenBuildMenuOn(Interactable& target);
    /// Logs that there is no `what` at the cell, then ends the step (the bubble hides at once).
    void EndForMissing(const char* what);

    GridController* Grid() const;
    FocusCutout* Cutout() const;

    std::pair<int, int> cellPos{0, 0};
    engine::Weak<Cell> _currentCell;

private:
    engine::Weak<FocusCutout> _focusCutout;
    engine::Weak<GridController> _gridController;
    engine::Weak<MainGameInteractionManager> _mainGameInteractionManager;
};
