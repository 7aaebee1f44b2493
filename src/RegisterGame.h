#pragma once

namespace engine {
class Engine;
}

/// The game's one explicit registration list: injectable classes, scene builders, templates and
/// asset types. Called by main and by the test fixture before the engine boots.
void RegisterGame(engine::Engine& engine);

/// The scene the game starts in.
inline constexpr const char* FirstSceneName = "StartScreen";
