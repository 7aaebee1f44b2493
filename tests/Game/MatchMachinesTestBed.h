#pragma once

#include "Game/GameStateMachine.h"
#include "Game/PlayingStateMachine.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A loaded scene with one object carrying the game machine and the playing machine, as a match
/// scene has them, and a log of the playing machine's records.
class MatchMachinesTestBed : public testing::Test {
public:
    /// A time scale no machine writes, so a test can tell "left alone" from "written".
    static constexpr double Untouched = 0.5;

protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        LoadMatch();
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    /// Loads a fresh match scene beside the earlier ones and points the members at its machines, so a
    /// table can run each case on new machines.
    void LoadMatch() {
        records.clear();
        engine.Scenes().Register("Match", [](engine::Scene& scene) {
            auto& object = scene.CreateRoot("machines");
            object.AddComponent<GameStateMachine>();
            object.AddComponent<PlayingStateMachine>();
        });
        scene = engine.Scenes().LoadScene("Match");
        machines = scene->RootObjects().front().get();
        game = machines->GetComponent<GameStateMachine>();
        playing = machines->GetComponent<PlayingStateMachine>();
    }

    /// From here on every record of the playing machine is appended to `records`.
    void RecordPlaying() {
        _subscriptions.push_back(playing->StateExitObs().Subscribe([this](const PlayingStateMachine::StateExit& e) {
            records.push_back(Describe("exit", e.From(), e.To(), e.Reason()));
        }));
        _subscriptions.push_back(playing->StateEnterObs().Subscribe([this](const PlayingStateMachine::StateEnter& e) {
            records.push_back(Describe("enter", e.From(), e.To(), e.Reason()));
        }));
    }
    void MarkTimeScale() { engine.SetTimeScale(Untouched); }

    static std::string Describe(const char* kind, PlayingState from, PlayingState to, PlayingAction reason) {
        return std::string(kind) + " " + std::string(ToString(from)) + "->" + std::string(ToString(to)) + " by " +
               std::string(ToString(reason));
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::GameObject* machines = nullptr;
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    std::vector<std::string> records;

private:
    std::vector<engine::Subscription> _subscriptions;
};
