#pragma once

#include "Game/Tutorial/TutorialStateBehaviour.h"

#include "engine/events/Subscription.h"

class GridController;

namespace Game::Tutorial {

/// Locks the board at the start of the lesson: hides the play button and makes every cell, and
/// every foundation built before the lesson's machine exists, ignore taps. The lesson unlocks
/// what the player may touch, one thing at a time.
class TutorialPrepare : public TutorialStateBehaviour {
public:
    /// Scene data: the play button's object, shown again when the lesson reaches it.
    void SetPlayButton(engine::GameObject* playButton);

protected:
    /// Finds the machine and the scene's first board; follows entering and leaving Prepare and,
    /// until Prepare is left, every foundation the board announces.
    void OnCreate() override;

private:
    void PrepareTutorial();
    void Unsubscribe_DefaultFoundationBuild() { _defaultFoundationBuild.Dispose(); }
    void LockAllCells();

    engine::Weak<engine::GameObject> _playButton;
    engine::Weak<GridController> _gridController;
    engine::Subscription _defaultFoundationBuild;
};

} // namespace Game::Tutorial
