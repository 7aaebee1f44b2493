#include "RegisterGame.h"

#include "engine/Engine.h"

void RegisterGame(engine::Engine& engine) {
    engine.Scenes().Register("Empty", [](engine::Scene&) {});
}
