#pragma once

#include "Game/Grid/MatchBoardTestBed.h"

#include "Game/GameLayers.h"
#include "Game/Grid/BaseTower.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/Grid/TutorialWaveController.h"
#include "Game/Tutorial/GateEnterTrigger.h"
#include "Game/Tutorial/OnClickStartNextTutorialStep.h"
#include "Game/Tutorial/TutorialBuildFoundation.h"
#include "Game/Tutorial/TutorialBuildTower.h"
#include "Game/Tutorial/TutorialClickPlay.h"
#include "Game/Tutorial/TutorialGate.h"
#include "Game/Tutorial/TutorialPrepare.h"
#include "Game/Tutorial/TutorialShowEnemies.h"
#include "Game/Tutorial/TutorialShowPath.h"
#include "Game/Tutorial/TutorialShowPortal.h"
#include "Game/Tutorial/TutorialStateMachine.h"
#include "Game/VisitingSystem/BoardData.h"
#include "GameSettings.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tutorialtest {

/// Marks the lesson's pointers, so a test can find them in the scene.
class Pointer : public engine::Component {
public:
    std::string Kind;
};

using namespace Game::Tutorial;

/// The lesson's board, small: the 3 x 4 match board of MatchBoardTestBed under a tutorial wave
/// controller with no portals of its own, the tour's portals placed by a TutorialDataSpawner (each
/// spawning one walking enemy at once), a gate with a trigger beside the grid, a play button on an
/// overlay canvas, and the lesson's machine with its eight behaviours and its tap receiver. Each
/// behaviour places pointers of its own kind ("Test/Pointer/<kind>").
class FirstLevelTutorialTestBed : public matchtest::MatchBoardTestBed {
public:
    /// The cell the lesson builds on; (3, 3) is off this narrow board.
    static constexpr GridController::Coordinates LessonCell{2, 3};
    static constexpr int RealFramesOfTheWait = 91;

    FirstLevelTutorialTestBed() {
        for (const char* kind : {"portal", "enemy", "path", "gate", "foundation", "tower", "play"})
            engine.Templates().Register(std::string("Test/Pointer/") + kind,
                                        [kind](engine::GameObject& root) { root.AddComponent<Pointer>().Kind = kind; });
        engine.Templates().Register("Test/Enemy", [](engine::GameObject& root) {
            root.SetLayer(GameLayers::Enemies);
            root.AddComponent<Enemy>().SetStats({EnemyType::Ground, 100, 2, 1, 10});
            root.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
        });
        WriteNight("n", {matchtest::WaveSpec{}, matchtest::WaveSpec{}}, nlohmann::json::array());
        WriteCollection({{"n"}});
    }

    static nlohmann::json PortalAt(int x, int y) {
        return {{"PortalPrefab", "Test/Portal"},
                {"PortalCoordinates", {x, y}},
                {"WaveElements", {{{"Prefab", "Test/Enemy"}, {"EnemyCount", 1}, {"DelayBeforeGroup", 0}}}}};
    }

    /// Loads the lesson's scene with portals at `portals`; nothing has run: the next frame builds
    /// the board and creates the lesson's machine.
    void LoadLesson(const std::vector<std::pair<int, int>>& portals = {{0, 4}, {2, 4}}) {
        nlohmann::json records = nlohmann::json::array();
        for (auto [x, y] : portals) records.push_back(PortalAt(x, y));
        WriteAsset("BoardData", "lesson", {{"BoardCellDatas", nlohmann::json::array()}, {"PortalDatas", records}});
        LoadMatch<TutorialWaveController>([this](engine::GameObject& board) { Furnish(board); });
        spawner = scene->FindObjectOfType<TutorialDataSpawner>();
        machine = scene->FindObjectOfType<TutorialStateMachine>();
        receiver = scene->FindObjectOfType<OnClickStartNextTutorialStep>();
        buildFoundation = scene->FindObjectOfType<TutorialBuildFoundation>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// A tap on the receiver, as the interface delivers it, then a frame.
    void Tap() {
        receiver->OnPointerUp({});
        Frame();
    }
    /// Taps until the lesson is in `state`, letting the match run 1.5 s of real time and more
    /// where the tour waits for it; the enemies reach the gate on their own.
    void TourTo(TutorialState state) {
        for (int i = 0; i < 12 && machine->CurrentState() != state; ++i) {
            if (!ReceiverOn()) {
                AdvanceWhileWaiting();
                continue;
            }
            Tap();
        }
        ASSERT_EQ(machine->CurrentState(), state);
    }
    /// Runs the match on until the receiver comes back, or about a minute has passed.
    void AdvanceWhileWaiting() {
        for (int i = 0; i < 3600 && !ReceiverOn(); ++i) {
            FinishWhatTheTourWaitsFor();
            Frame();
        }
    }
    bool ReceiverOn() const { return receiver->GetGameObject().ActiveSelf(); }

    /// The live pointers of `kind`.
    std::vector<Pointer*> Pointers(const std::string& kind) const {
        std::vector<Pointer*> found;
        for (Pointer* pointer : scene->FindObjectsOfType<Pointer>())
            if (pointer->Kind == kind && !pointer->GetGameObject().IsDestroyed()) found.push_back(pointer);
        return found;
    }
    GateEnterTrigger* Trigger() const { return gate->GetGameObject().GetComponent<GateEnterTrigger>(); }
    /// A foundation object on the cell, announced by the board as a build does.
    Foundation& BuildFoundationOn(GridController::Coordinates at) {
        auto& object = grid->GetCell(at)->GetGameObject().AddChild("Foundation");
        auto& foundation = object.AddComponent<Foundation>();
        grid->FoundationBuilt(foundation);
        return foundation;
    }

    TutorialDataSpawner* spawner = nullptr;
    TutorialStateMachine* machine = nullptr;
    OnClickStartNextTutorialStep* receiver = nullptr;
    TutorialBuildFoundation* buildFoundation = nullptr;
    Gate* gate = nullptr;
    GameSettings settings;
    engine::GameObject* playButtonObject = nullptr;
    engine::Button* playButton = nullptr;
    /// Whether the tour's helpers build the foundation and the tower the lesson waits for.
    bool buildWhenAsked = true;

private:
    void Furnish(engine::GameObject& board) {
        auto& tutorialSpawner = board.AddComponent<TutorialDataSpawner>();
        tutorialSpawner.SetBoardData(engine.Assets().Get<BoardData>("lesson"));
        board.GetComponent<OrderedGridSetup>()->SetActions(
            {board.GetComponent<TutorialWaveController>(), &tutorialSpawner});
        engine::Scene& lessonScene = *board.GetScene();
        AddGate(lessonScene);
        AddPlayButton(lessonScene);
        AddLesson(lessonScene);
    }
    void AddGate(engine::Scene& lessonScene) {
        auto& object = lessonScene.CreateRoot("Gate");
        object.SetLayer(GameLayers::Gate);
        object.GetTransform().SetPosition(GateCellCentre());
        gate = &object.AddComponent<Gate>();
        object.AddComponent<engine::BoxCollider>().SetTrigger(true);
        // The portals report a cleared wave only while a gate stands.
        Provide(*gate);
        Provide(settings);
    }
    static engine::Vector2 GateCellCentre() { return {(Columns / 2 + 0.5f) - Columns / 2.0f, 0.5f}; }
    void AddPlayButton(engine::Scene& lessonScene) {
        lessonScene.CreateRoot("Camera").AddComponent<engine::Camera>();
        auto& canvas = lessonScene.CreateRoot("Canvas");
        engine::RectTransform::Of(canvas);
        canvas.AddComponent<engine::Canvas>();
        playButtonObject = &canvas.AddChild("Play");
        engine::RectTransform::Of(*playButtonObject).SetSizeDelta({100, 100});
        playButton = &playButtonObject->AddComponent<engine::Button>();
    }
    void AddLesson(engine::Scene& lessonScene) {
        auto& lesson = lessonScene.CreateRoot("Tutorial");
        auto& tutorialMachine = lesson.AddComponent<TutorialStateMachine>();
        lesson.AddComponent<TutorialPrepare>().SetPlayButton(playButtonObject);
        lesson.AddComponent<TutorialShowPortal>().SetIndicatorPrefab("Test/Pointer/portal");
        lesson.AddComponent<TutorialShowEnemies>().SetIndicatorPrefab("Test/Pointer/enemy");
        lesson.AddComponent<TutorialShowPath>().SetIndicatorPrefab("Test/Pointer/path");
        lesson.AddComponent<TutorialGate>().SetIndicatorPrefab("Test/Pointer/gate");
        auto& foundationStep = lesson.AddComponent<TutorialBuildFoundation>();
        foundationStep.SetIndicatorPrefab("Test/Pointer/foundation");
        foundationStep.SetCellCoordinates(LessonCell);
        auto& towerStep = lesson.AddComponent<TutorialBuildTower>();
        towerStep.SetIndicatorPrefab("Test/Pointer/tower");
        towerStep.SetCellCoordinates(LessonCell);
        auto& playStep = lesson.AddComponent<TutorialClickPlay>();
        playStep.SetIndicatorPrefab("Test/Pointer/play");
        playStep.SetPlayButton(playButton);
        auto& tapReceiver = lesson.AddChild("Receiver").AddComponent<OnClickStartNextTutorialStep>();
        tutorialMachine.SetNextStepInputReceiver(&tapReceiver);
    }
    /// The player's part of the tour: a foundation once its pointer shows, a tower once its
    /// pointer shows.
    void FinishWhatTheTourWaitsFor() {
        if (!buildWhenAsked) return;
        if (machine->CurrentState() == TutorialState::BuildFoundation && !Pointers("foundation").empty())
            BuildFoundationOn(LessonCell);
        if (machine->CurrentState() == TutorialState::BuildTower && !Pointers("tower").empty()) BuildTower();
    }
    void BuildTower() {
        auto& object = grid->GetCell(LessonCell)->GetGameObject().AddChild("Tower");
        grid->TowerBuilt(object.AddComponent<BaseTower>());
    }
};

} // namespace tutorialtest
