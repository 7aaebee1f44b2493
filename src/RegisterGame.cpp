#include "RegisterGame.h"

#include "Framework/DI/VantorInjectUtils.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorController.h"

void RegisterGame(engine::Engine& engine) {
    // The injectable set is taken once the registrations below are all in.
    engine.OnCodeLoaded.Add([](engine::Engine&) { DI::VantorInjectUtils::Scan(); });

    engine.Scenes().Register("Empty", [](engine::Scene&) {});

    engine.Assets().RegisterType<engine::AnimationSet>("AnimationSet");
    engine.Assets().RegisterType<engine::AnimatorController>("AnimatorController");
}
