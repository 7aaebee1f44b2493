#pragma once

#include "GameFixture.h"

#include "Game/GameStateMachine.h"
#include "Game/PlayingStateMachine.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <string>

/// The Visiting room booted headless on a saved profile past the tutorials (40 essence, two
/// visits left), with the match's machines at hand.
class VisitingRoomTestBed : public GameFixture {
protected:
    static constexpr int StartingEssence = 40;
    static constexpr int StartingVisits = 2;

    /// Boots into the Visiting room with the engine's random numbers seeded by `seed`, and waits
    /// until its match runs.
    void BootVisit(std::uint32_t seed = 7) {
        WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0})");
        WriteData("V1/InventorySystem.json",
                  R"({"TemporaryEssence":0,"DreamEssenceCount":)" + std::to_string(StartingEssence) + "}");
        WriteData("V1/VisitingSaveData.json",
                  R"({"VisitsLeft":)" + std::to_string(StartingVisits) + R"(,"SavedDateTime":""})");
        engine->GetRandom().Seed(seed);
        ASSERT_EQ(BootGame(*engine, {.DataFolder = Data.Path(),
                                     .AssetsFolder = NIGHTGATE_SOURCE_ASSETS,
                                     .Headless = true,
                                     .FirstScene = {},
                                     .FirstRoom = "Visiting"}),
                  BootOutcome::Started);
        for (int i = 0;
             i < 600 && !(Find<GameStateMachine>() && Find<GameStateMachine>()->CurrentState() == GameState::Playing);
             ++i)
            Frames(1);
        Frames(2);
        game = Find<GameStateMachine>();
        ASSERT_NE(game, nullptr);
        playing = Find<PlayingStateMachine>();
        ASSERT_NE(playing, nullptr);
    }

    /// Frames without drawing, for the long stretches nothing looks at.
    void QuickFrames(int count) {
        engine->RemoveSystem(application->Rendering());
        Frames(count);
        engine->AddSystem(application->Rendering());
    }

    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == "Visiting" ? scene->FindObjectOfType<T>(true) : nullptr;
    }
    /// Objects of that name in the active scene, inactive ones included.
    int CountNamed(const std::string& name) const {
        int count = 0;
        for (const auto& root : engine->Scenes().ActiveScene()->RootObjects()) count += CountIn(*root, name);
        return count;
    }
    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;

private:
    static int CountIn(engine::GameObject& object, const std::string& name) {
        int count = object.Name() == name ? 1 : 0;
        for (const auto& child : object.Children()) count += CountIn(*child, name);
        return count;
    }
};
