#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Weak.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Scene;

/// A named node of a scene: active flag, layer, parent and ordered children (which it owns), a
/// transform and ordered components (which it owns). An object made with `new GameObject` or by a
/// builder is detached until it is put into a scene; only then do its components' hooks run.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs creation steps not yet run and OnEnable; deactivating runs OnDisable and
    /// stops the components' routines, for every component whose state changes.
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    /// First direct child of that name, or null.
    GameObject* FindChild(const std::string& name) const;
    /// Creates a child at the end of the children; it is live at once when this object is live.
    GameObject& AddChild(std::string name);
    /// Takes a detached object as the last child; its hooks run at once when this object is live.
    GameObject& AdoptChild(std::unique_ptr<GameObject> child);
    /// Moves the object under `parent`, or to the root of its scene when `parent` is null,
    /// keeping its world position when `keepWorldPosition` is true. Refused, with a warning, when
    /// it would move the object between a scene and a detached tree.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const GameObject& ancestor) const;
    /// Changes whenever a component is added to or removed from this object or one below it, or an
    /// object joins, leaves or moves among the children anywhere below it: what a walk of the
    /// subtree's components finds (inactive ones included) is the same while it stands still, so a
    /// reader may keep that and walk again only when it moved.
    std::uint64_t HierarchyRevision() const { return _hierarchyRevision; }

    /// The scene the object is in, or null while detached.
    Scene* GetScene() const { return _scene; }
    Engine* GetEngine() const;
    /// Whether the object is in a scene (its hooks run).
    bool IsLive() const { return _scene != nullptr; }
    /// Whether Destroy was requested for this object or an ancestor.
    bool IsDestroyed() const;
    Weak<GameObject> GetWeak() { return {this, _life}; }

    /// Adds a component; on a live object its creation step (and OnEnable) runs at once when the
    /// object is active.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    /// First T on this object or a descendant (depth first, hierarchy order).
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, [&](Component& c) {
            if (!found) found = ComponentCast<T>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&](Component& c) {
            if (auto* t = ComponentCast<T>(&c)) found.push_back(t);
            return true;
        });
        return found;
    }
    /// First T on this object or an ancestor.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Visits the components of this object and its descendants in hierarchy order; the visitor
    /// returns false to stop. Inactive objects are skipped unless `includeInactive`.
    bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

private:
    friend class Engine;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    /// Moves the hierarchy revision of this object and of every ancestor.
    void NoteHierarchyChanged();

    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::uint64_t _hierarchyRevision = 0;
    Transform _transform{*this};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    LifeToken _life = MakeLifeToken();
};

/// A handle to `object`, or an empty one for null (a part its builder left out).
inline Weak<GameObject> WeakOf(GameObject* object) { return object ? object->GetWeak() : Weak<GameObject>{}; }

} // namespace engine
