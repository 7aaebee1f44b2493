#pragma once

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A loaded scene with one object, started, and frames of 1/60 s to step the tweens with.
class TweenTestBed : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60;

    TweenTestBed() {
        engine.Scenes().Register("S", [](engine::Scene& s) { s.CreateRoot("o"); });
        scene = engine.Scenes().LoadScene("S");
        object = scene->RootObjects()[0].get();
        engine.Frame(Frame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Frame);
    }
    engine::TweenScheduler& Tweens() { return engine.Tweens(); }

    std::vector<std::string> log; // outlives the engine, whose shutdown may still reach callbacks
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::GameObject* object = nullptr;
};
