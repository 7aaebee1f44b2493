/*
 * Runs the game frame by frame: Frame advances the clock, then takes input, scene work, starts,
 * physics steps, updates, routines, tweens and rendering through a fixed order of phases.
 * ForEachRunnable calls the component hooks, and RunSystems gives the registered systems their
 * turn between them. Destroy requests only queue weak handles, which FlushDestroys works off near
 * the end of the frame. Shutdown ends all this once, after which Frame does nothing.
 */
#include "engine/Engine.h"

#include "engine/IFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/log/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Clock.h"
#include "engine/schedule/InvokeScheduler.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>

namespace engine {

Engine::Engine()
    : _analytics(std::make_unique<AnalyticsSink>()), _clock(std::make_unique<Clock>()),
      _random(std::make_unique<Random>()), _assets(std::make_unique<AssetCache>()),
      _invocations(std::make_unique<InvokeScheduler>()), _tweens(std::make_unique<TweenScheduler>()),
      _scenes(std::make_unique<SceneManager>(*this)) {
    // Systems run in the order they were added, so the tweens come ahead of later ones in each
    // phase.
    AddSystem(*_tweens);
}

Engine::~Engine() { Shutdown(); }

void Engine::SetAudio(std::unique_ptr<AudioSystem> audio) { _audio = std::move(audio); }

void Engine::SetHaptics(std::unique_ptr<Haptics> haptics) { _haptics = std::move(haptics); }
void Engine::SetUrlOpener(std::unique_ptr<UrlOpener> urls) { _urls = std::move(urls); }

void Engine::SetPreferences(std::unique_ptr<PreferenceStore> store) { _preferences = std::move(store); }

void Engine::DontDestroyOnLoad(GameObject& object) { _scenes->DontDestroyOnLoad(object); }

void Engine::Boot(const std::string& firstScene) {
    OnCodeLoaded.Invoke(*this);
    OnBeforeFirstScene.Invoke(*this);
    // A scene that fails to load is logged and not thrown, so Boot returns normally either way.
    if (!_scenes->LoadScene(firstScene)) Log::ErrorF("The first scene '{}' could not be loaded", firstScene);
}

// The object is named after the last part of the path: "Enemies/Walker" gives "Walker", and a path
// without a slash is used whole. Callers must expect null for an unknown path.
GameObject* Engine::Instantiate(const std::string& templatePath, GameObject* parent) {
    const auto* builder = _templates.Find(templatePath);
    if (!builder) {
        Log::ErrorF("No template at '{}'", templatePath);
        return nullptr;
    }
    auto slash = templatePath.find_last_of('/');
    return &Instantiate(*builder, parent, slash == std::string::npos ? templatePath : templatePath.substr(slash + 1));
}

GameObject& Engine::Instantiate(const TemplateRegistry::Builder& builder, GameObject* parent, const std::string& name) {
    auto root = std::make_unique<GameObject>(name);
    // The builder fills the object while it is still detached from any parent or scene. If it
    // throws, the guard stops the error here and the object is attached with whatever was built so
    // far.
    CallbackGuard::Run([&] { return fmt::format("building template '{}'", name); }, [&] { builder(*root); });
    GameObject& ref = *root;
    if (parent) {
        parent->AdoptChild(std::move(root));
    } else {
        // Before a scene is active, the persistent scene takes the object.
        Scene* scene = _scenes->ActiveScene() ? _scenes->ActiveScene() : &_scenes->Persistent();
        scene->AddRoot(std::move(root));
    }
    return ref;
}

GameObject& Engine::CreateObject(const std::string& name) {
    Scene* scene = _scenes->ActiveScene() ? _scenes->ActiveScene() : &_scenes->Persistent();
    return scene->CreateRoot(name);
}

// Marks and queues the object, which stays in place until the flush. The queue holds a weak handle
// because the object may be gone by then, for example together with its parent.
void Engine::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    object._destroyRequested = true;
    _objectsToDestroy.push_back(object.GetWeak());
}

void Engine::Destroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    _componentsToDestroy.push_back(component.GetWeak());
}

RoutineScheduler::Id Engine::StartTask(Routine task, Component* owner) {
    return _routines.StartTask(owner, std::move(task), _time.FrameCount);
}

// The list owns nothing and does not check for duplicates: a system added twice runs twice in each
// phase, and RemoveSystem drops both entries.
void Engine::AddSystem(IFrameSystem& system) { _systems.push_back(&system); }

void Engine::RemoveSystem(IFrameSystem& system) { std::erase(_systems, &system); }

void Engine::RunSystems(FramePhase phase) {
    // Indexed because a system may add another while it runs, which can move the vector; the added
    // one still gets this phase.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->RunPhase(phase, *this);
}

namespace {

/// The component at `index` when the list has one there that may use the hook.
template <class LiveList> const Component* RunnableAt(const LiveList& live, std::size_t index, std::uint8_t hookBit) {
    // An index past the end gives null, so callers may look ahead freely. A hookBit of 0 rules
    // nobody out.
    return index < live.size() && !(live[index].UnusedHooks & hookBit) ? live[index].Target : nullptr;
}

} // namespace

// Calls a hook on each component fit to run, the persistent scene's first. The length of each list
// is taken beforehand, so components added by a hook wait for the next pass.
template <class Call> void Engine::ForEachRunnable(Call call, const char* hook, std::uint8_t hookBit) {
    auto run = [&](Scene& scene) {
        if (scene.IsSuspended()) return;
        auto& live = scene._liveComponents;
        const std::size_t count = live.size();
        std::size_t i = 0;
        // One guard around the loop keeps the common path free of per-call overhead; a throw
        // is logged and the loop goes on after the component that threw.
        while (i < count) {
            // Set just before each call, so the logged site names the component that threw.
            Component* current = nullptr;
            const bool finished =
                CallbackGuard::Run([&] { return Lifecycle::HookSite(*current, hook); },
                                   [&] {
                                       // The index lives outside the guarded function and so
                                       // survives a throw. The size is tested again each round in
                                       // case a call shortened the list.
                                       for (; i < count && i < live.size(); ++i) {
                                           // Each component called lives in memory of its own, and
                                           // so does its object; the loop waited for each in turn.
                                           // Asked for ahead, they arrive while the ones before run.
                                           if (const Component* ahead = RunnableAt(live, i + 16, hookBit))
                                               __builtin_prefetch(&ahead->_started);
                                           // Finding the object means reading the component
                                           // itself, so this looks half as far ahead, at one whose
                                           // memory was requested eight entries earlier.
                                           if (const Component* ahead = RunnableAt(live, i + 8, hookBit))
                                               __builtin_prefetch(&ahead->_gameObject->_activeInHierarchy);
                                           // Decided from the list entry alone, without touching
                                           // the component's memory.
                                           if (live[i].UnusedHooks & hookBit) continue;
                                           Component* c = live[i].Target;
                                           // The last test covers an object that has moved to
                                           // another scene while its entry is still in this list.
                                           if (!c || !c->_started || !c->_enabled || c->_destroyed ||
                                               !c->_gameObject->_activeInHierarchy || c->_gameObject->_scene != &scene)
                                               continue;
                                           current = c;
                                           // Afterwards the component's own bits are copied to its
                                           // entry, so a hook it has marked unused by then is
                                           // passed over next time.
                                           call(*c);
                                           // The call may have added components and moved the list.
                                           if (i < live.size() && live[i].Target == c)
                                               live[i].UnusedHooks = c->_unusedHooks;
                                       }
                                   });
            if (finished) break;
            // If the third of ten components throws, the index is still 2; this makes it 3 and the
            // loop resumes with the fourth.
            ++i;
        }
    };
    run(_scenes->Persistent());
    // Scenes loaded during this loop start next frame; index access survives the vector growing.
    auto& scenes = _scenes->Scenes();
    const std::size_t sceneCount = scenes.size();
    for (std::size_t i = 0; i < sceneCount && i < scenes.size(); ++i) run(*scenes[i]);
}

// The input phase runs once more than there are focus changes. With five touches and a change
// after the second, the systems run for the first two, the components hear the change, and the
// systems run again for the other three.
void Engine::RunInputPhase() {
    // The input systems take the touches up to a focus change, then components hear the change, as
    // the platform saw them happen.
    std::size_t from = 0;
    for (const FocusChange& change : _input.FocusChanges()) {
        _input.SetPhaseTouches(from, change.TouchesBefore);
        RunSystems(FramePhase::Input);
        SetFocus(change.HasFocus);
        from = change.TouchesBefore;
    }
    _input.SetPhaseTouches(from, Input::AllTouches);
    RunSystems(FramePhase::Input);
    _input.ResetPhaseTouches();
}

void Engine::RunPhysicsSteps() {
    _physicsAccumulator += _time.DeltaTime;
    const double frameDelta = _time.DeltaTime;
    const double frameClock = _time.TimeSinceStart;
    // The clock inside a step reads that step's time; steps trail the frame clock by the remainder.
    double stepClock = frameClock - _physicsAccumulator;
    // The tolerance lets a step run when rounding leaves the sum a hair short. The accumulator can
    // then dip below zero, which is reset after the loop.
    while (_physicsAccumulator >= Time::FixedDeltaTime - 1e-9) {
        _physicsAccumulator -= Time::FixedDeltaTime;
        stepClock += Time::FixedDeltaTime;
        _time.InPhysicsStep = true;
        _time.DeltaTime = Time::FixedDeltaTime;
        _time.TimeSinceStart = stepClock;
        ++_physicsSteps;
        // Components move first, then the colliders are compared at their new places, then the
        // systems see the outcome of the step.
        ForEachRunnable([](Component& c) { c.PhysicsUpdate(); }, "PhysicsUpdate", Component::PhysicsUpdateHook);
        StepColliders();
        RunSystems(FramePhase::PhysicsSteps);
    }
    if (_physicsAccumulator < 0) _physicsAccumulator = 0;
    _time.InPhysicsStep = false;
    // Puts back the frame's own values, which the update phases after physics rely on.
    _time.DeltaTime = frameDelta;
    _time.TimeSinceStart = frameClock;
}

void Engine::StepColliders() {
    // Scenes loaded by a trigger handler step from the next physics step on.
    if (!_scenes->Persistent().IsSuspended()) _scenes->Persistent().Physics().Step();
    auto& scenes = _scenes->Scenes();
    const std::size_t sceneCount = scenes.size();
    for (std::size_t i = 0; i < sceneCount && i < scenes.size(); ++i)
        if (!scenes[i]->IsSuspended()) scenes[i]->Physics().Step();
}

void Engine::Frame(double unscaledDelta) {
    if (_shutDown) return;
    // A negative delta becomes 0 and a long stall is cut to the maximum, which also bounds how
    // many physics steps one frame has to catch up on.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, Time::MaximumDeltaTime);
    ++_time.FrameCount;
    _time.UnscaledDeltaTime = unscaledDelta;
    _time.UnscaledTimeSinceStart += unscaledDelta;
    // The scale applies to this pair only; the unscaled times keep running when the game is paused
    // with a scale of 0.
    _time.DeltaTime = unscaledDelta * _time.TimeScale;
    _time.TimeSinceStart += _time.DeltaTime;

    RunInputPhase();
    _scenes->RunFrame();
    RunSystems(FramePhase::SceneOperations);
    // Has to precede physics and the updates, because ForEachRunnable passes over components that
    // have not started.
    Lifecycle::RunPendingStarts(*this);
    RunSystems(FramePhase::Start);
    RunPhysicsSteps();
    ForEachRunnable([](Component& c) { c.Update(); }, "Update", Component::UpdateHook);
    RunSystems(FramePhase::Update);
    _routines.RunFrame(_time, SomeSceneSuspended());
    RunSystems(FramePhase::Routines);
    // Asked afresh, since a routine that has just run may have suspended a scene.
    _invocations->RunFrame(_time, SomeSceneSuspended());
    RunSystems(FramePhase::Invocations);
    RunSystems(FramePhase::Tweens);
    // Comes after the Tweens phase, so late updates see the values the tweens set this frame, and
    // before Render, so their own changes are still drawn.
    ForEachRunnable([](Component& c) { c.LateUpdate(); }, "LateUpdate", Component::LateUpdateHook);
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Render);
    _routines.RunEndOfFrame(_time);
    RunSystems(FramePhase::EndOfFrame);
    // Runs after the last phase, so an object destroyed during Update stays in memory for the rest
    // of the frame.
    FlushDestroys();
    _input.EndFrame();
}

bool Engine::SomeSceneSuspended() const {
    if (_scenes->Persistent().IsSuspended()) return true;
    return std::any_of(_scenes->Scenes().begin(), _scenes->Scenes().end(),
                       [](const auto& scene) { return scene->IsSuspended(); });
}

void Engine::FlushDestroys() {
    // Destruction may request more; those go in the same flush.
    while (!_objectsToDestroy.empty() || !_componentsToDestroy.empty()) {
        // Taken into a local list because destroying one component may queue others. The clear
        // makes the moved-from vector certain to be empty.
        auto components = std::move(_componentsToDestroy);
        _componentsToDestroy.clear();
        for (auto& weak : components)
            if (auto* c = weak.Get()) Lifecycle::DestroyComponent(*c);
        auto objects = std::move(_objectsToDestroy);
        _objectsToDestroy.clear();
        for (auto& weak : objects)
            if (auto* o = weak.Get()) Lifecycle::DestroyObject(*o);
        _destroyedSinceCompact = true;
    }
    // A frame that destroyed nothing skips the scan over every scene's list.
    if (!_destroyedSinceCompact) return;
    _destroyedSinceCompact = false;
    auto compact = [](Scene& scene) {
        std::erase_if(scene._liveComponents,
                      [](const Scene::LiveComponent& live) { return !live.Target || live.Target->_destroyed; });
    };
    compact(_scenes->Persistent());
    for (auto& scene : _scenes->Scenes()) compact(*scene);
    // Emptied after the compaction, which still reads _destroyed through the entries' pointers.
    _componentGraveyard.clear();
    _objectGraveyard.clear();
}

void Engine::SetFocus(bool hasFocus) {
    // Stored before the hooks run, so the engine's state already matches what the components are
    // told.
    _hasFocus = hasFocus;
    ForEachRunnable([hasFocus](Component& c) { c.OnFocusChanged(hasFocus); }, "OnFocusChanged");
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set before anything is torn down, so a nested call returns at once and so does the
    // destructor's call after an explicit shutdown.
    _shutDown = true;
    _scenes->UnloadAll();
    _routines.Clear();
    _invocations->Clear();
    _tweens->Clear();
    // Listeners hear this last, when the scenes are unloaded and the routines, invocations and
    // tweens are cleared.
    OnShutdown.Invoke(*this);
}

} // namespace engine
