#pragma once

#include "Game/Grid/Interactable.h"

class Cell;

/// The building a tower stands on. Its Worth is the DreamDust it refunds when it is destroyed.
class Foundation : public Interactable {
public:
    /// Registers with the board (which injects it) and raises the board's OnFoundationBuilt. The
    /// caller places it under the cell and marks the cell occupied beforehand where it should block paths.
    void Initialize(Cell& owner);
    Cell* Owner() const { return _owner.Get(); }

    bool CanInteractWith() override { return true; }

protected:
    /// Frees its cell, then tells the board (event, refund).
    void OnDestroy() override;

private:
    engine::Weak<Cell> _owner;
};
