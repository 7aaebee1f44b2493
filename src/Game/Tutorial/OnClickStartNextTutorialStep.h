#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Game::Tutorial {
class TutorialStateMachine;
}

/// The full-screen tap receiver of the first-level lesson: each tap that lifts on it moves the
/// lesson one step along its tour. The lesson's behaviours deactivate its object while the player
/// has to act on the board.
class OnClickStartNextTutorialStep : public engine::Component,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerDownHandler {
public:
    /// Moves the machine on from its current state; ShowPath leads to the gate the first time and
    /// to the tower the second, then to nothing. A tap before the machine exists is ignored.
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    /// Takes the press, so that its lift reaches this receiver.
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    /// How many taps in ShowPath have moved the machine on: 0, 1 or 2; it only grows.
    int TutorialWave() const { return _tutorialWave; }

protected:
    /// Finds the first tutorial machine on this object or above it.
    void OnCreate() override;

private:
    void AdvanceFromShowPath(Game::Tutorial::TutorialStateMachine& machine);

    engine::Weak<Game::Tutorial::TutorialStateMachine> _tutorialStateMachine;
    int _tutorialWave = 0;
};
