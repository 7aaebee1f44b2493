/*
 * Checks that a component can reach the engine that runs it from each of its lifecycle hooks,
 * including those run while the engine is being destroyed. A probe compares the engine it sees
 * with the one it was given and writes the result to a journal. The second test covers a component
 * whose object is in no scene.
 */
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Notes, in every hook, whether its engine reference is the engine running it.
class EngineProbe : public Component {
public:
    EngineProbe(const Engine& expected, std::vector<std::string>& journal) : _expected(expected), _journal(journal) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // A wrong engine adds \" ?\" to the entry, so \"update\" becomes \"update ?\" and the final
    // comparison fails.
    void Note(const char* hook) { _journal.push_back(std::string(hook) + (&EngineRef() == &_expected ? "" : " ?")); }
    const Engine& _expected;
    std::vector<std::string>& _journal;
};

} // namespace

TEST(ComponentEngine, EveryHookReachesTheEngineRunningIt) {
    // Lives outside the inner block because the probe keeps a reference to it and still writes
    // while the engine is destroyed.
    std::vector<std::string> journal;
    {
        Engine engine;
        engine.Scenes().Register("S",
                                 [&](Scene& s) { s.CreateRoot("probe").AddComponent<EngineProbe>(engine, journal); });
        engine.Scenes().LoadScene("S");
        engine.Frame(1.0 / 60);
    } // the engine's end unloads the scene: its last hooks still have the engine
    EXPECT_THAT(journal, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
}

TEST(ComponentEngine, AskingOutsideASceneIsAnErrorNotACrash) {
    GameObject loose("loose");
    Component& component = loose.AddComponent<Component>();
    LogCapture log;
    // The two ways of asking differ: GetEngine answers null, while EngineRef throws and logs the
    // object's name.
    EXPECT_EQ(component.GetEngine(), nullptr);
    EXPECT_THROW(component.EngineRef(), std::logic_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'loose' is not in a scene"));
}
