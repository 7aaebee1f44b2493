#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class GridController;

/// One step of furnishing a board, run in the scene's order right after the board built its cells.
class GridSetupAction : public engine::Component {
public:
    virtual void Setup() = 0;

protected:
    /// The scene's board, looked up on first use and kept; null when the scene has none.
    GridController* GetGridController();

private:
    engine::Weak<GridController> _gridController;
};
