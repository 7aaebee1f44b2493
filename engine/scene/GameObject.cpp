/*
 * Keeps the object tree consistent while objects and components are added, moved and searched.
 * Each object is owned by one list, its parent's children or its scene's roots, and points back to
 * its parent with a plain pointer, so every move has to change both sides. Edits to the tree raise
 * the revision counters up the parent chain, and Lifecycle is called after the links are in place
 * to update activity or enter the scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

Engine* GameObject::GetEngine() const { return _scene ? &_scene->GetEngine() : nullptr; }

bool GameObject::IsDestroyed() const {
    // Requests are not copied down to children, so the whole parent chain is searched.
    for (const GameObject* o = this; o; o = o->_parent)
        if (o->_destroyRequested) return true;
    return false;
}

void GameObject::SetActive(bool active) { Lifecycle::SetActive(*this, active); }

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

GameObject& GameObject::AddChild(std::string name) { return AdoptChild(std::make_unique<GameObject>(std::move(name))); }

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    NoteHierarchyChanged();
    // On a detached tree the flag is worked out here: under an inactive parent the child becomes
    // inactive in the hierarchy even if its own flag is on.
    if (_scene) Lifecycle::EnterScene(ref, *_scene);
    else ref._activeInHierarchy = _activeInHierarchy && ref._activeSelf;
    return ref;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    // With B below A, moving A under B is refused because B is a child of A.
    if (parent && (parent == this || parent->IsChildOf(*this))) return; // would make a cycle
    // A live object under a detached parent would stay in its scene's loops while the parent's
    // owner may delete it; a detached child has no scene root to go to and would be dropped.
    Scene* target = parent ? parent->_scene : _scene;
    bool leavesScene = _scene && !target;
    bool noRootToGoTo = !parent && !_scene && _parent;
    if (leavesScene || noRootToGoTo) {
        Log::WarningF("'{}' cannot move between a scene and a detached object", _name);
        return;
    }
    // Read before any link changes, since the world position depends on the old parent.
    Vector2 world = _transform.Position();
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        // Moving the pointer out leaves an empty slot, which is erased before anything else walks
        // the list.
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        _parent->NoteHierarchyChanged();
    } else if (_scene) {
        self = _scene->TakeRoot(*this);
    }
    if (!self) return; // a detached root is owned by its creator, not by a parent
    _parent = parent;
    _transform.NotePlaced();
    Scene* scene = parent ? parent->_scene : _scene;
    if (parent) {
        parent->_children.push_back(std::move(self));
        parent->NoteHierarchyChanged();
    } else if (scene) scene->_roots.push_back(std::move(self));
    if (keepWorldPosition) _transform.SetPosition(world);
    Lifecycle::RefreshActivity(*this);
    // A move within one scene skips this, so the object does not enter it twice.
    if (scene && _scene != scene) Lifecycle::EnterScene(*this, *scene);
}

int GameObject::SiblingIndex() const {
    // A detached root has no list of siblings. Its own children stand in, and as it is never among
    // them the result is 0.
    const auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // The object is already out of the list, so the largest index means last place: with three
    // siblings, an index of 5 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    // Roots have no parent whose revision could change.
    if (_parent) _parent->NoteHierarchyChanged();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

bool GameObject::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // Returns true because a skipped subtree must not end the walk; false is kept for a visitor
    // that asked to stop, and passes up through every level.
    if (!includeInactive && !_activeInHierarchy) return true;
    for (auto& c : _components)
        if (!visit(*c)) return false;
    for (auto& child : _children)
        if (!child->VisitComponents(includeInactive, visit)) return false;
    return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before Lifecycle hears of the component, since its hooks reach the scene and engine
    // through the owner.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    NoteHierarchyChanged();
    Lifecycle::ComponentAdded(ref);
}

void GameObject::NoteHierarchyChanged() {
    // Adding a component to a grandchild raises three counters: its own, its parent's and its
    // grandparent's. Siblings and descendants keep theirs.
    for (GameObject* o = this; o; o = o->_parent) ++o->_hierarchyRevision;
}

} // namespace engine
