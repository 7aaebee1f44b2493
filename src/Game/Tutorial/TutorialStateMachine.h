#pragma once

#include "Framework/StateMachine.h"
#include "Game/Tutorial/TutorialAction.h"
#include "Game/Tutorial/TutorialState.h"

#include "engine/scene/Weak.h"

class OnClickStartNextTutorialStep;

namespace Game::Tutorial {

/// The first-level lesson's tour: Prepare, ShowPortal, ShowEnemies, ShowPath, ShowGate,
/// BuildFoundation, ShowPath again, BuildTower, ClickPlay. The machine creates itself when the
/// scene's board announces its cells, so the behaviours beside it, which subscribe on creation,
/// receive the creation record (From and To Prepare); before that it does not exist and reads
/// Prepare. It is never destroyed by the lesson.
class TutorialStateMachine : public Framework::StateMachine<TutorialState, TutorialAction, TutorialStateMachine> {
public:
    /// Scene data: the tap receiver the behaviours switch off while the player acts on the board.
    void SetNextStepInputReceiver(OnClickStartNextTutorialStep* receiver);
    OnClickStartNextTutorialStep* NextStepInputReceiver() const { return _nextStepInputReceiver.Get(); }
    /// Activates or deactivates the receiver's object; without a receiver nothing happens.
    void SetNextStepInputActive(bool active);

protected:
    /// Finds the scene's first board and creates the machine when it is populated.
    void OnCreate() override;
    /// One node per state; Prepare leads to ShowPortal or BuildFoundation, ShowPath to ShowGate or
    /// BuildTower, BuildFoundation back to ShowPath, every other state to the next of the tour;
    /// ClickPlay to nothing. Starts in Prepare.
    StateConfig& Build() override;

private:
    engine::Weak<OnClickStartNextTutorialStep> _nextStepInputReceiver;
};

} // namespace Game::Tutorial
