#pragma once

#include "Room.h"
#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "Scenes/LoadingScreenTemplate.h"
#include "UI/LoadingScreenController.h"
#include "engine/TempFolder.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenScheduler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// Counts the game time and frames its scene gives it, through Update, a game-time routine and a
/// game-time tween, and reports the totals when it is destroyed.
class GameTimeCounter : public engine::Component {
public:
    explicit GameTimeCounter(double& totalOnDestroy) : _totalOnDestroy(totalOnDestroy) {}
    double Total() const { return _updateTime + _routineTicks + _tweenValue; }

protected:
    void OnCreate() override {
        StartRoutine(Tick());
        EngineRef().Tweens().Number(0, 1000, 1000, [this](float v) { _tweenValue = v; }).SetLink(*this);
    }
    void Update() override { _updateTime += GetTime().DeltaTime; }
    void OnDestroy() override { _totalOnDestroy = Total(); }

private:
    engine::Routine Tick() {
        while (true) {
            co_await engine::Wait::Seconds(0.1);
            _routineTicks += 1;
        }
    }
    double& _totalOnDestroy;
    double _updateTime = 0;
    double _routineTicks = 0;
    float _tweenValue = 0;
};

/// An engine with room assets in a fresh asset folder: rooms "A", "B" (Game), "C" (MainMenu),
/// "Broken" (its scene's builder throws), "Ghost" (its scene is not registered), the empty room,
/// and the loading screen's template. Scene "A" is loaded first. The manager's events and the log
/// info lines of rooms are written to one `Sequence`, in the order they happen.
class RoomTestBed : public testing::Test {
protected:
    RoomTestBed() {
        WriteRoom("A", 3);
        WriteRoom("B", 3);
        WriteRoom("C", 1);
        WriteRoom("Broken", 3);
        WriteRoom("Ghost", 3);
        WriteRoom("Empty", 0);
        Write("Managers/_RoomManager.json", R"({"_loadingScreen": "Prefabs/LoadingScreen",
            "_gameRooms": ["A", "B", "C", "Broken", "Ghost"], "_emptyRoom": "Empty"})");
        engine.Assets().SetRoot(Assets.Path());
        engine.Assets().RegisterType<Room>("Room");
        engine.Assets().RegisterType<RoomManager>(RoomManagerLoader::AssetFolder);
        engine.SetPreferences(std::make_unique<engine::PreferenceStore>(Data.Path()));
        engine.Templates().Register(LoadingScreenPath, BuildLoadingScreen);
        for (const char* name : {"A", "B", "C"})
            engine.Scenes().Register(name, [this](engine::Scene& scene) {
                scene.CreateRoot("Counter").AddComponent<GameTimeCounter>(CounterAtDestroy[scene.Name()]);
            });
        engine.Scenes().Register("Empty", [](engine::Scene&) {});
        engine.Scenes().Register("Broken", [](engine::Scene&) { throw std::runtime_error("no floor"); });
        engine.Scenes().LoadScene("A");
    }
    ~RoomTestBed() override { engine.Shutdown(); }

    RoomManager& Manager() {
        RoomManager* manager = RoomManagerLoader::GetRoomManager(engine);
        if (!manager) throw std::runtime_error("no room manager");
        if (!_listening) Listen(*manager);
        return *manager;
    }
    Room* RoomNamed(const std::string& name) { return engine.Assets().Get<Room>(name); }
    LoadingScreenController* Screen() {
        return engine.Scenes().Persistent().FindObjectOfType<LoadingScreenController>(true);
    }
    bool ScreenShows() { return Screen() && Screen()->GetGameObject().ActiveSelf(); }
    GameTimeCounter* CounterIn(const std::string& sceneName) {
        engine::Scene* scene = engine.Scenes().FindScene(sceneName);
        return scene ? scene->FindObjectOfType<GameTimeCounter>() : nullptr;
    }
    int ScenesNamed(const std::string& name) {
        int count = 0;
        for (auto& scene : engine.Scenes().Scenes()) count += scene->Name() == name;
        return count;
    }

    /// Starts a task the way the game's callers do: owned by the app.
    engine::RoutineScheduler::Id Start(engine::Routine task) { return engine.StartTask(std::move(task), nullptr); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    /// Runs frames until the task ends (at most `limit`); returns how many ran.
    int RunUntilDone(engine::RoutineScheduler::Id task, int limit = 600) {
        int frames = 0;
        while (engine.Routines().IsRunning(task) && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    /// The events and log lines so far, in order.
    const std::vector<std::string>& Sequence() {
        TakeLogLines();
        return _sequence;
    }

    TempFolder Assets;
    TempFolder Data;
    engine::Engine engine;
    engine::LogCapture Log;
    std::map<std::string, double> CounterAtDestroy;

private:
    void Write(const std::string& relative, const std::string& text) {
        auto path = Assets.Path() / "data" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void WriteRoom(const std::string& name, int type) {
        Write("Room/" + name + ".json", R"({"Scene": {"_sceneName": ")" + name + R"(", "_scenePath": ")" + name +
                                            R"("}, "RoomType": )" + std::to_string(type) + "}");
    }
    void Listen(RoomManager& manager) {
        _listening = true;
        auto note = [this](const std::string& what) {
            TakeLogLines();
            _sequence.push_back(what);
        };
        _subscriptions.push_back(manager.OnBeforeLoadingScreen.Subscribe([note] { note("BeforeLoadingScreen"); }));
        _subscriptions.push_back(
            manager.OnBeforeRoomLoad.Subscribe([note](Room* room) { note("BeforeRoomLoad " + room->Name()); }));
        _subscriptions.push_back(
            manager.OnRoomLoaded.Subscribe([note](Room* room) { note("RoomLoaded " + room->Name()); }));
        _subscriptions.push_back(manager.OnAfterLoadingScreen.Subscribe([note] { note("AfterLoadingScreen"); }));
    }
    void TakeLogLines() {
        for (; _logTaken < Log.Lines().size(); ++_logTaken) {
            const auto& line = Log.Lines()[_logTaken];
            if (line.Level == engine::LogLevel::Info && line.Text.rfind("Room : ", 0) == 0)
                _sequence.push_back(line.Text);
        }
    }

    bool _listening = false;
    std::vector<engine::Subscription> _subscriptions;
    std::vector<std::string> _sequence;
    std::size_t _logTaken = 0;
};
