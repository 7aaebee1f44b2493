#pragma once

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class PhysicsScene;

/// A named set of root objects built by a registered builder. The scene owns its roots.
/// While suspended it gets no updates, physics steps or late updates, and its game-time routines,
/// timed calls and tweens stand still (it waits to be unloaded).
class Scene {
public:
    Scene(Engine& engine, std::string name, int loadIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    /// Order of loading; the scene of kept objects has -1 and so comes first.
    int LoadIndex() const { return _loadIndex; }
    Engine& GetEngine() const { return _engine; }
    /// True once the scene's creation steps ran; objects added after that are live at once.
    bool IsLoaded() const { return _loaded; }
    bool IsUnloading() const { return _unloading; }
    bool IsSuspended() const { return _suspended; }
    void SetSuspended(bool suspended) { _suspended = suspended; }

    /// Creates a root object at the end of the roots.
    GameObject& CreateRoot(std::string name);
    /// Takes a detached object as the last root; its hooks run at once when the scene is loaded.
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return _roots; }

    /// First T in the scene (roots in order, each depth first).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, [&](Component& c) {
            found = ComponentCast<T>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&](Component& c) {
            if (auto* t = ComponentCast<T>(&c)) found.push_back(t);
            return true;
        });
        return found;
    }
    bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    /// The scene's colliders and its physics queries; lives as long as the scene.
    PhysicsScene& Physics() { return *_physics; }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class SceneManager;
    friend class GameObject;

    std::unique_ptr<GameObject> TakeRoot(GameObject& object);

    Engine& _engine;
    std::string _name;
    int _loadIndex;
    bool _loaded = false;
    bool _unloading = false;
    bool _suspended = false;
    std::unique_ptr<PhysicsScene> _physics; // declared before the roots, so it outlives their colliders
    std::vector<std::unique_ptr<GameObject>> _roots;
    /// A live component and the frame hooks it was seen not to override, copied beside it so the
    /// per-frame loops pass over those without visiting the component itself.
    struct LiveComponent {
        Component* Target;
        std::uint8_t UnusedHooks;
    };
    /// Components that ran their creation step, in that order; the per-frame loops walk it.
    std::vector<LiveComponent> _liveComponents;
};

} // namespace engine
