#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>

/// The board's interaction mode: whether a tap on the board acts normally, only ends a hero's walk,
/// or may not open the build menu. Heroes, taps on interactables and the tutorial set it; the
/// interactables and the build menu read it.
class MainGameInteractionManager : public engine::Component {
public:
    enum class MainInteractionStates : std::int32_t {
        /// A hero is walking to a tapped point; the next tap on the board returns the mode to
        /// DEFAULT.
        WAIT_A_TURN = 0,
        /// Taps on the board act normally.
        DEFAULT = 1,
        /// A hero is selected; the build menu does not open.
        HERO_SELECTED = 2,
        /// Set by nothing.
        TOWER_SELECTED = 3,
    };

    /// Raised with the new mode on every ChangeState, also when the mode did not change.
    engine::Event<MainInteractionStates> OnStateChanged;

    MainInteractionStates CurrentState() const { return _state; }
    /// Stores `state`, then raises OnStateChanged with it.
    void ChangeState(MainInteractionStates state);

private:
    MainInteractionStates _state = MainInteractionStates::DEFAULT;
};
