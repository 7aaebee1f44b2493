/*
 * Sets the locked starting condition that later lesson states open up. Entering Prepare hides the
 * play button and locks the cells, while a board subscription made at creation locks foundations
 * as they are announced, until Prepare is left.
 */
#include "Game/Tutorial/TutorialPrepare.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Game::Tutorial {

void TutorialPrepare::SetPlayButton(engine::GameObject* playButton) {
    _playButton = playButton ? playButton->GetWeak() : engine::Weak<engine::GameObject>{};
}

void TutorialPrepare::OnCreate() {
    _gridController = FindInScene<GridController>("board");
    WhenEntering(TutorialState::Prepare, [this] { PrepareTutorial(); });
    // The creation record comes From Prepare too: the hook ends once the lesson has begun.
    WhenLeaving(TutorialState::Prepare, [this] { Unsubscribe_DefaultFoundationBuild(); });
    // Subscribed at creation rather than on entering Prepare, to catch foundations announced
    // before the machine reports any state. Those the player builds later must stay tappable,
    // hence the early end of the hook.
    if (GridController* grid = _gridController.Get())
        _defaultFoundationBuild =
            grid->OnFoundationBuilt.Subscribe([](Foundation& foundation) { foundation.IgnorePointer = true; });
}

void TutorialPrepare::PrepareTutorial() {
    engine::Log::Info("Preparing tutorial");
    if (engine::GameObject* playButton = _playButton.Get()) playButton->SetActive(false);
    LockAllCells();
}

// Does nothing without a board, and skips coordinates that hold no cell. TutorialBuildFoundation
// later clears the same flag on its chosen cell.
void TutorialPrepare::LockAllCells() {
    GridController* grid = _gridController.Get();
    if (!grid) return;
    for (int x = 0; x < grid->Columns(); ++x)
        for (int y = 0; y <= grid->Rows(); ++y)
            if (Cell* cell = grid->GetCell(x, y)) cell->IgnorePointer = true;
}

} // namespace Game::Tutorial
