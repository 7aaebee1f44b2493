#pragma once

#include "Game/Grid/Interactable.h"

class WaveController;

/// A tappable slot of the board. It accepts a tap only when occupying it would still leave every
/// portal of the wave controller a path to the gate.
class Cell : public Interactable {
public:
    /// Not inject-marked: the board writes the coordinates itself when it creates a cell.
    void Initialize(int x, int y);

    int X() const { return _x; }
    int Y() const { return _y; }
    bool Occupied() const { return _occupied; }
    /// True while a foundation stands on the cell; occupied cells are walls for the path search.
    void SetOccupied(bool occupied) { _occupied = occupied; }

    /// The negation of the wave controller's build test for this cell; every cell with no
    /// wave controller on the board.
    bool CanInteractWith() override;

protected:
    /// Looks up the wave controller on the board's object.
    void OnStart() override;

private:
    int _x = 0;
    int _y = 0;
    engine::Weak<WaveController> _waveController;
    bool _occupied = false;
};
