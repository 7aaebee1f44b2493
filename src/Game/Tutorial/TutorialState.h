#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Tutorial {

/// What the first-level lesson is showing, one state per thing taught, in the order of the tour.
enum class TutorialState : std::int32_t {
    /// The initial state, and what the machine reads before the board is ready.
    Prepare = 0,
    ShowPortal = 1,
    ShowEnemies = 2,
    /// Visited twice: before the gate is shown and after the foundation is built.
    ShowPath = 3,
    ShowGate = 4,
    BuildFoundation = 5,
    BuildTower = 6,
    /// The last state; nothing leaves it.
    ClickPlay = 7,
};

inline std::string_view ToString(TutorialState state) {
    switch (state) {
    case TutorialState::Prepare: return "Prepare";
    case TutorialState::ShowPortal: return "ShowPortal";
    case TutorialState::ShowEnemies: return "ShowEnemies";
    case TutorialState::ShowPath: return "ShowPath";
    case TutorialState::ShowGate: return "ShowGate";
    case TutorialState::BuildFoundation: return "BuildFoundation";
    case TutorialState::BuildTower: return "BuildTower";
    case TutorialState::ClickPlay: return "ClickPlay";
    }
    return "Unknown";
}

} // namespace Game::Tutorial
