#pragma once

#include "engine/FramePhase.h"
#include "engine/events/Event.h"
#include "engine/math/Screen.h"
#include "engine/platform/Input.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"
#include "engine/schedule/RoutineScheduler.h"
#include "engine/schedule/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnalyticsSink;
class AssetCache;
class AudioSystem;
class Clock;
class Component;
class GameObject;
class Haptics;
class IFrameSystem;
class InvokeScheduler;
class PreferenceStore;
class Random;
class SceneManager;
class TweenScheduler;
class UrlOpener;

/// The running app: clocks, scenes, templates, assets, schedulers and the frame loop. One per run
/// (tests make one per test). Frame() runs the phases of FramePhase in order. The systems are only
/// declared here, so code that reaches one through the engine includes that system's own header.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const Time& GetTime() const { return _time; }
    /// Whether any scene, the persistent one included, is suspended; while none is, nothing's game
    /// time stands still.
    bool SomeSceneSuspended() const;
    double TimeScale() const { return _time.TimeScale; }
    /// Negative values are taken as 0.
    void SetTimeScale(double scale) { _time.TimeScale = scale < 0 ? 0 : scale; }
    /// Physics steps run since start.
    std::int64_t PhysicsStepCount() const { return _physicsSteps; }

    /// Platform services. The program (or a test) installs audio, haptics and the preference store
    /// before Boot; until then those read null and their callers skip what needs them.
    AudioSystem* Audio() const { return _audio.get(); }
    void SetAudio(std::unique_ptr<AudioSystem> audio);
    Haptics* GetHaptics() const { return _haptics.get(); }
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    /// Opens web pages; until one is installed it reads null.
    UrlOpener* Urls() const { return _urls.get(); }
    void SetUrlOpener(std::unique_ptr<UrlOpener> urls);
    PreferenceStore* Preferences() const { return _preferences.get(); }
    void SetPreferences(std::unique_ptr<PreferenceStore> store);
    AnalyticsSink& Analytics() { return *_analytics; }
    Clock& GetClock() { return *_clock; }
    Random& GetRandom() { return *_random; }

    /// The screen the frame is drawn on; the program copies it from the platform every frame.
    const Screen& GetScreen() const { return _screen; }
    void SetScreen(const Screen& screen) { _screen = screen; }
    /// The frame's touches and focus changes; fed before Frame, cleared after it.
    Input& GetInput() { return _input; }

    SceneManager& Scenes() { return *_scenes; }
    TemplateRegistry& Templates() { return _templates; }
    AssetCache& Assets() { return *_assets; }
    RoutineScheduler& Routines() { return _routines; }
    InvokeScheduler& Invocations() { return *_invocations; }
    /// The engine's tweens; it runs them in the Tweens phase and drops them at Shutdown.
    TweenScheduler& Tweens() { return *_tweens; }

    /// Start-up hooks: after the code is registered (the injectable scan), and before the first
    /// scene (the composition root). Boot runs them in that order and then loads the first scene.
    Event<Engine&> OnCodeLoaded;
    Event<Engine&> OnBeforeFirstScene;
    void Boot(const std::string& firstScene);

    /// Builds a template under `parent` (or as a root of the active scene) and runs the creation
    /// step of its active components at once. Null, with an error, for an unknown path.
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    GameObject& Instantiate(const TemplateRegistry::Builder& builder, GameObject* parent = nullptr,
                            const std::string& name = "GameObject");
    /// A new empty object in the active scene.
    GameObject& CreateObject(const std::string& name);
    /// Destruction takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    /// A task owned by `owner` (null: the app). Deactivation does not stop it; the owner's
    /// destruction does.
    RoutineScheduler::Id StartTask(Routine task, Component* owner = nullptr);

    /// Systems add work to phases; the engine does not own them.
    void AddSystem(IFrameSystem& system);
    void RemoveSystem(IFrameSystem& system);

    /// Runs one frame that lasted `unscaledDelta` seconds of real time.
    void Frame(double unscaledDelta);
    /// Tells every live component now that the app gained or lost focus. The frame's Input phase
    /// calls it for the focus changes fed through GetInput().
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Unloads every scene (OnDisable, OnDestroy) and ends every routine and tween, then raises
    /// OnShutdown. Once per engine; the destructor shuts down an engine still running.
    void Shutdown();
    /// Raised by Shutdown once nothing of the run is left, for what outlives the engine to let go.
    Event<Engine&> OnShutdown;

private:
    friend class Lifecycle;

    void RunSystems(FramePhase phase);
    void RunInputPhase();
    void RunPhysicsSteps();
    /// Moves every running scene's colliders and reports their trigger contacts.
    void StepColliders();
    template <class Call> void ForEachRunnable(Call call, const char* hook, std::uint8_t hookBit = 0);
    void FlushDestroys();

    Time _time;
    double _physicsAccumulator = 0;
    std::int64_t _physicsSteps = 0;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _shutDown = false;
    Screen _screen;
    Input _input;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<Haptics> _haptics;
    std::unique_ptr<UrlOpener> _urls;
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<AnalyticsSink> _analytics;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Random> _random;
    std::unique_ptr<AssetCache> _assets;
    TemplateRegistry _templates;
    RoutineScheduler _routines;
    std::unique_ptr<InvokeScheduler> _invocations;
    std::unique_ptr<TweenScheduler> _tweens; // declared before the scenes, so it outlives their objects
    std::unique_ptr<SceneManager> _scenes;
    std::vector<IFrameSystem*> _systems;
    std::vector<Weak<GameObject>> _objectsToDestroy;
    std::vector<Weak<Component>> _componentsToDestroy;
    std::vector<std::unique_ptr<GameObject>> _objectGraveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    /// Components enabled since the last start phase that have not started, in that order.
    std::vector<Weak<Component>> _pendingStarts;
    bool _destroyedSinceCompact = false;
};

} // namespace engine
