/*
 * Links a component to the services of its engine, found by walking from the owning object to its
 * scene and on to the engine. Routines and timed calls are kept by the engine's schedulers, so
 * most methods here look the engine up and pass the component along as the owner. The lookup gives
 * null when a link is missing, and stop, cancel and query calls then do nothing or answer false;
 * only EngineRef throws. Enabling and guarded calls go through Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/InvokeScheduler.h"

#include <stdexcept>
#include <string>

namespace engine {

Component::~Component() = default;

Engine* Component::GetEngine() const { return _gameObject ? _gameObject->GetEngine() : nullptr; }

Scene* Component::GetScene() const { return _gameObject ? _gameObject->GetScene() : nullptr; }

bool Component::IsInSuspendedScene() const {
    const Scene* scene = GetScene();
    return scene && scene->IsSuspended();
}

Engine& Component::EngineRef() const {
    // Asked by every Update that reads the clock: the common path is two loads and a test.
    Scene* scene = _gameObject ? _gameObject->GetScene() : nullptr;
    if (scene) [[likely]]
        return scene->GetEngine();
    // Never returns, so the function needs no value after it.
    FailOutsideScene();
}

void Component::FailOutsideScene() const {
    const std::string name = _gameObject ? "'" + _gameObject->Name() + "'" : "a component without an object";
    Log::ErrorF("{} is not in a scene, so it has no engine yet", name);
    throw std::logic_error(name + " asked for its engine outside a scene");
}

const Time& Component::GetTime() const { return EngineRef().GetTime(); }

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

// True from the moment destruction is requested, while IsActiveAndEnabled tests _destroyed and can
// still hold after the request.
bool Component::IsDestroyed() const { return _destroyRequested || (_gameObject && _gameObject->IsDestroyed()); }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy() && _gameObject->IsLive();
}

RoutineScheduler::Id Component::StartRoutine(Routine routine) {
    Engine* engine = GetEngine();
    // A non-null engine implies an owner in a scene, so the engine must be tested before
    // _gameObject is dereferenced. _enabled is not tested: a disabled component on an active
    // object can start routines.
    if (!engine || !_gameObject->ActiveInHierarchy() || _destroyed) {
        Log::WarningF("Routine not started: '{}' is not active", _gameObject ? _gameObject->Name() : "?");
        return 0;
    }
    return engine->Routines().StartRoutine(*this, std::move(routine), engine->GetTime().FrameCount);
}

void Component::StopRoutine(RoutineScheduler::Id id) {
    if (auto* engine = GetEngine()) engine->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (auto* engine = GetEngine()) engine->Routines().StopRoutinesOf(*this);
}

void Component::Own(std::unique_ptr<IDisposable> disposable) {
    if (!disposable) return;
    // The time to hold it has already passed, so it is disposed now instead of joining the list.
    if (_destroyed) {
        disposable->Dispose();
        return;
    }
    _owned.push_back(std::move(disposable));
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
    // Registering a name again replaces the earlier method.
    _methods[name] = std::move(method);
}

bool Component::HasMethod(const std::string& name) const { return _methods.count(name) > 0; }

bool Component::CallMethod(const std::string& name) {
    auto it = _methods.find(name);
    if (it == _methods.end()) return false;
    // Calling through the iterator would break if the method registered its own name again,
    // replacing the function while it runs.
    auto method = it->second; // the method may register others
    Lifecycle::Guarded(*this, name.c_str(), method);
    return true;
}

// Passes -1 as the repeat rate for a call that does not repeat, and shares the name check below.
void Component::Invoke(const std::string& name, double delay) { InvokeRepeating(name, delay, -1); }

void Component::InvokeRepeating(const std::string& name, double delay, double repeatRate) {
    if (!HasMethod(name)) {
        Log::ErrorF("Invoke: no method '{}' on '{}'", name, _gameObject->Name());
        return;
    }
    if (auto* engine = GetEngine())
        engine->Invocations().Schedule(*this, name, delay, repeatRate, engine->GetTime().FrameCount);
}

void Component::CancelInvoke(const std::string& name) {
    if (auto* engine = GetEngine()) engine->Invocations().Cancel(*this, name);
}

void Component::CancelInvoke() {
    if (auto* engine = GetEngine()) engine->Invocations().CancelAll(*this);
}

bool Component::IsInvoking(const std::string& name) const {
    auto* engine = GetEngine();
    return engine && engine->Invocations().IsScheduled(*this, name);
}

} // namespace engine
