#pragma once

#include "Game/Grid/Interactable.h"

/// A board object that accepts every tap.
class SimpleInteractable : public Interactable {
public:
    bool CanInteractWith() override { return true; }
};
