#pragma once

#include "engine/events/IDisposable.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"
#include "engine/schedule/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Engine;
class GameObject;
class Scene;
struct Time;

/// `dynamic_cast<T*>(component)`, with the same result in every case.
template <class T> T* ComponentCast(Component* component);

/// A behaviour attached to a GameObject, which owns it.
///
/// Lifecycle guarantees (the engine keeps them; tests pin each):
/// - Loading a scene creates all its objects and components first. Creation steps (OnCreate) then
///   run by ExecutionOrder, then hierarchy order, so the scene container (the lowest order) runs first
///   and can inject the whole scene, inactive objects included, before any other creation step.
///   An inactive object's components run their creation step when the object is first activated.
/// - Instantiating a template runs the creation step of its active components at once, so a spawner
///   can inject the new object right after, before its first frame.
/// - OnEnable runs right after the component's own creation step (so, for a spawned object, before
///   the spawner injects it) and again on every enable of the component or activation of its object
///   or an ancestor. OnDisable runs on disable, on deactivation of any ancestor, before destruction
///   and at scene unload. A disabled component on an active object still runs its creation step;
///   its OnStart waits until it is first enabled.
/// - OnStart runs before a component's first Update, in a fixed order: objects kept across loads
///   first, then scenes in load order, then hierarchy and component order.
/// - A component added at run time runs its creation step at once and OnStart before its next frame.
/// - Destroy takes effect at the end of the frame (OnDisable, then OnDestroy); from then on the
///   component receives no callbacks, events, routine resumes, timed calls or tween updates.
/// - Unloading a scene disables and destroys every object in it (OnDisable, then OnDestroy).
/// - Deactivating an object stops its components' routines, but not their tweens, timed calls or
///   tasks. Disabling only the component stops nothing.
/// - Every callback boundary (hooks, events, routine steps, timed calls, tween callbacks) catches an
///   exception, logs it as an exception, and carries on.
/// - Physics steps are fixed 0.02 s of scaled time counted with an exact accumulator: six headless
///   frames of 1/60 s give exactly five steps.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The owning object; valid for the component's whole life.
    GameObject& GetGameObject() const { return *_gameObject; }
    /// The engine running the owner's scene, for hooks and whatever they call: every hook runs while
    /// the object is in a scene. Asked outside one (the object not yet in a scene) it logs an error
    /// and throws std::logic_error, which the callback guard around the caller then reports.
    Engine& EngineRef() const;
    /// The engine running the owner's scene; null only while the object is not yet in a scene
    /// (code that may run before the object is placed, such as a template builder, asks this).
    Engine* GetEngine() const;
    /// The owner's scene; null while the object is not yet in a scene.
    Scene* GetScene() const;
    /// Whether the owner's scene is suspended, which holds its game-time waits, timed calls and
    /// tweens where they are.
    bool IsInSuspendedScene() const;
    /// The engine's clocks. Only valid while the object is in a scene.
    const Time& GetTime() const;

    bool IsEnabled() const { return _enabled; }
    /// Enables or disables this component; runs OnEnable / OnDisable when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, not destroyed.
    bool IsActiveAndEnabled() const;
    /// Whether Destroy was requested for this component or its object.
    bool IsDestroyed() const;
    Weak<Component> GetWeak() { return {this, _life}; }
    template <class T> Weak<T> GetWeakAs() { return {ComponentCast<T>(this), _life}; }

    /// Components of lower order run their creation steps first in a scene load.
    virtual int ExecutionOrder() const { return 0; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineScheduler::Id StartRoutine(Routine routine);
    void StopRoutine(RoutineScheduler::Id id);
    void StopAllRoutines();

    /// Keeps `disposable` until this component is destroyed, then disposes it.
    void Own(std::unique_ptr<IDisposable> disposable);

    /// Named methods, called by delayed invocation, animation events and button bindings.
    void RegisterMethod(const std::string& name, std::function<void()> method);
    bool HasMethod(const std::string& name) const;
    /// Calls a registered method now; false when none has that name.
    bool CallMethod(const std::string& name);
    /// Calls `name` after `delay` seconds of game time.
    void Invoke(const std::string& name, double delay);
    void InvokeRepeating(const std::string& name, double delay, double repeatRate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    /// The creation step: the object is in its scene; for a scene load, every object and
    /// component of the scene exists and components of lower ExecutionOrder have run theirs.
    virtual void OnCreate() {}
    /// The component became enabled on an active object (also right after OnCreate).
    virtual void OnEnable() {}
    /// Before the first Update; siblings' OnCreate have run, their OnStart may not have.
    virtual void OnStart() {}
    /// Every frame. The defaults of Update, PhysicsUpdate and LateUpdate tell the engine that the
    /// class has none, so it stops calling them: an override must not call the base version.
    virtual void Update() { _unusedHooks |= UpdateHook; }
    /// Once per fixed physics step, before colliders move and triggers are compared.
    virtual void PhysicsUpdate() { _unusedHooks |= PhysicsUpdateHook; }
    virtual void LateUpdate() { _unusedHooks |= LateUpdateHook; }
    virtual void OnDisable() {}
    /// Last callback; the component is deleted right after.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Lifecycle;
    friend class PhysicsScene;

    [[noreturn, gnu::cold]] void FailOutsideScene() const;

    static constexpr std::uint8_t UpdateHook = 1, PhysicsUpdateHook = 2, LateUpdateHook = 4;

    GameObject* _gameObject = nullptr;
    std::uint8_t _unusedHooks = 0;
    LifeToken _life = MakeLifeToken();
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _startPending = false;
    bool _enableDelivered = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    std::vector<std::unique_ptr<IDisposable>> _owned;
    std::unordered_map<std::string, std::function<void()>> _methods;
};

template <class T> T* ComponentCast(Component* component) {
    // Most asks name the component's own class: comparing its class costs two loads, where the
    // cast searches the class tree and compares class names. A class known twice (its type info
    // copied into two libraries) only misses the shortcut.
    if constexpr (requires(Component * c) { static_cast<T*>(c); })
        if (component && &typeid(*component) == &typeid(T)) return static_cast<T*>(component);
    return dynamic_cast<T*>(component);
}

/// A handle to `component`, or an empty one for null (a part its builder left out).
template <class T> Weak<T> WeakOf(T* component) { return component ? component->template GetWeakAs<T>() : Weak<T>{}; }

} // namespace engine
