#pragma once

namespace engine {
class GameObject;
}

/// The main menu's buttons that leave the menu. The scene builds them as animated buttons without
/// any destination; the room navigation is attached to them where the scene is registered.
struct MainMenuSceneButtons {
    /// Shown once the tutorial has been started; should load the game room.
    engine::GameObject* PlayButton = nullptr;
    /// Shown until then; should load the tutorial room.
    engine::GameObject* TutorialButton = nullptr;
};
