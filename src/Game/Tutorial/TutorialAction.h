#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Tutorial {

/// Moves the first-level lesson to the state of the same name. Prepare is permitted from no state;
/// it is only the reason the creation record carries.
enum class TutorialAction : std::int32_t {
    Prepare = 0,
    ShowPortal = 1,
    ShowEnemies = 2,
    ShowPath = 3,
    ShowGate = 4,
    BuildFoundation = 5,
    BuildTower = 6,
    ClickPlay = 7,
};

inline std::string_view ToString(TutorialAction action) {
    switch (action) {
    case TutorialAction::Prepare: return "Prepare";
    case TutorialAction::ShowPortal: return "ShowPortal";
    case TutorialAction::ShowEnemies: return "ShowEnemies";
    case TutorialAction::ShowPath: return "ShowPath";
    case TutorialAction::ShowGate: return "ShowGate";
    case TutorialAction::BuildFoundation: return "BuildFoundation";
    case TutorialAction::BuildTower: return "BuildTower";
    case TutorialAction::ClickPlay: return "ClickPlay";
    }
    return "Unknown";
}

} // namespace Game::Tutorial
