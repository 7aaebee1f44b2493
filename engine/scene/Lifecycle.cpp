/*
 * Takes components through creation, enabling, start and destruction, with each hook run under
 * CallbackGuard. Trees come in through EnterScene or CreateScene, which gather their components
 * for RunCreationSteps; Create delivers OnCreate and then, if the component is still on, OnEnable,
 * and the first Enable queues OnStart on the engine until RunPendingStarts. Changes of activity or
 * of the enabled flag go through the same Enable and Disable, and destruction runs its hooks
 * before ownership passes to the engine's graveyards. Hooks may call back into this code, so a
 * component's state flag is set before its hook runs and checked again after other hooks have run.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/log/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/InvokeScheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::string Lifecycle::HookSite(const Component& component, std::string_view hook) {
    return fmt::format("{} of {} on '{}'", hook, TypeName::OfObject(component), component.GetGameObject().Name());
}

// Lists an object's components before those of its children, depth first, inactive objects
// included. StartOrderKey yields keys that sort in this same order.
void Lifecycle::CollectTree(GameObject& object, std::vector<Component*>& out) {
    for (auto& c : object._components) out.push_back(c.get());
    for (auto& child : object._children) CollectTree(*child, out);
}

void Lifecycle::EnterScene(GameObject& root, Scene& scene) {
    // Must come before setScene: root._scene still names the old scene here. For a tree that was
    // in none it is null and nothing moves.
    MoveLiveComponents(root, root._scene, scene);
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o._scene = &scene;
        for (auto& child : o._children) setScene(*child);
    };
    setScene(root);
    // Activity follows the new parent (or none for a root).
    bool parentActive = root._parent ? root._parent->_activeInHierarchy : true;
    std::function<void(GameObject&, bool)> setActivity = [&](GameObject& o, bool parentOn) {
        // A child with _activeSelf true under an inactive parent gets false, and so does the tree
        // below it. The whole tree has its flags before a creation step can read them.
        o._activeInHierarchy = parentOn && o._activeSelf;
        for (auto& child : o._children) setActivity(*child, o._activeInHierarchy);
    };
    setActivity(root, parentActive);
    if (!scene.IsLoaded()) return;
    std::vector<Component*> all;
    CollectTree(root, all);
    RunCreationSteps(std::move(all));
}

void Lifecycle::MoveLiveComponents(GameObject& root, Scene* from, Scene& to) {
    if (!from || from == &to) return;
    std::vector<Component*> tree;
    CollectTree(root, tree);
    // The per-frame loops may be walking the old list: its slot is emptied, not erased, so nothing
    // after it shifts past the loop's index; the end of the frame compacts the list.
    for (Component* c : tree) {
        // A component not yet created has no entry to move; Create will add one to the scene it is
        // in by then.
        if (!c->_created || c->_destroyed) continue;
        for (auto& live : from->_liveComponents)
            if (live.Target == c) live.Target = nullptr;
        to._liveComponents.push_back({c, c->_unusedHooks});
    }
    from->GetEngine()._destroyedSinceCompact = true;
}

void Lifecycle::MoveToScene(GameObject& root, Scene& scene) {
    MoveLiveComponents(root, root._scene, scene);
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o._scene = &scene;
        for (auto& child : o._children) setScene(*child);
    };
    setScene(root);
}

void Lifecycle::CreateScene(Scene& scene) {
    std::vector<Component*> all;
    for (auto& root : scene._roots) CollectTree(*root, all);
    // Set before the hooks run, so that what an OnCreate adds gets its creation steps at once
    // through EnterScene or ComponentAdded; it is not in the list collected above.
    scene._loaded = true;
    RunCreationSteps(std::move(all));
}

void Lifecycle::RunCreationSteps(std::vector<Component*> components) {
    // Stable, so equal orders keep hierarchy order: components with orders 0, -5, 0 run as the
    // second, the first, the third.
    std::stable_sort(components.begin(), components.end(),
                     [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    // A creation step may destroy or deactivate what comes later, so each is checked just before.
    std::vector<Weak<Component>> order;
    order.reserve(components.size());
    for (Component* c : components) order.push_back(c->GetWeak());
    for (auto& weak : order) {
        Component* c = weak.Get();
        // A hook earlier in this loop may have started a nested run that already created this one.
        if (!c || c->_created || c->_destroyRequested) continue;
        // Inactive components are passed over, not forgotten: RefreshActivity creates them when
        // their object first becomes active.
        if (!c->_gameObject->_activeInHierarchy || !c->_gameObject->_scene) continue;
        Create(*c);
    }
}

void Lifecycle::Create(Component& component) {
    // Set before OnCreate, so a nested run started by the hook cannot create the component twice.
    component._created = true;
    component._gameObject->_scene->_liveComponents.push_back({&component, component._unusedHooks});
    Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    // OnCreate may have disabled, deactivated or ended the component. If it switched the component
    // off and on again, OnEnable has already been delivered and Enable returns at once.
    if (component._enabled && component._gameObject->_activeInHierarchy && !component._destroyed) Enable(component);
}

void Lifecycle::Enable(Component& component) {
    if (component._enableDelivered) return;
    component._enableDelivered = true;
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    // OnStart comes once in a component's life, and _startPending keeps it from being queued twice
    // when it is disabled and enabled again before the Start phase.
    if (!component._started && !component._startPending) {
        component._startPending = true;
        if (auto* engine = component.GetEngine()) engine->_pendingStarts.push_back(component.GetWeak());
    }
}

void Lifecycle::Disable(Component& component) {
    // OnDisable is delivered only to match an earlier OnEnable, so destruction can call this on
    // each component whatever its state. A queued start stays queued; RunPendingStarts checks it.
    if (!component._enableDelivered) return;
    component._enableDelivered = false;
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::ComponentAdded(Component& component) {
    GameObject& owner = *component._gameObject;
    // Otherwise the component waits: CreateScene collects it when the scene loads, or
    // RefreshActivity when the object becomes active.
    if (owner._scene && owner._scene->IsLoaded() && owner._activeInHierarchy) RunCreationSteps({&component});
}

// Only sets flags and sorts components into the two lists; hooks run later, when the whole tree is
// consistent. With a parent switched on, a child whose own _activeSelf is false stays inactive and
// enters neither list.
void Lifecycle::UpdateActivity(GameObject& object, std::vector<Component*>& becameActive,
                               std::vector<Component*>& becameInactive) {
    bool parentActive = object._parent ? object._parent->_activeInHierarchy : true;
    bool now = parentActive && object._activeSelf;
    if (now != object._activeInHierarchy) {
        object._activeInHierarchy = now;
        for (auto& c : object._components) (now ? becameActive : becameInactive).push_back(c.get());
    }
    for (auto& child : object._children) UpdateActivity(*child, becameActive, becameInactive);
}

void Lifecycle::SetActive(GameObject& object, bool active) {
    if (object._activeSelf == active) return;
    object._activeSelf = active;
    RefreshActivity(object);
}

void Lifecycle::RefreshActivity(GameObject& object) {
    std::vector<Component*> on, off;
    UpdateActivity(object, on, off);
    // Before the scene has loaded the new flags are enough, since the creation steps read them.
    if (!object._scene || !object._scene->IsLoaded()) return;
    Engine& engine = object._scene->GetEngine();
    for (Component* c : off) {
        if (!c->_created || c->_gameObject->_activeInHierarchy) continue; // a hook turned it back on
        // Deactivating an object stops the routines of its components; disabling a single
        // component through SetEnabled does not.
        engine.Routines().StopRoutinesOf(*c);
        Disable(*c);
    }
    std::vector<Component*> toCreate;
    for (Component* c : on) {
        if (!c->_created) toCreate.push_back(c);
        else if (c->_enabled && !c->_destroyed && c->_gameObject->_activeInHierarchy) Enable(*c);
    }
    RunCreationSteps(std::move(toCreate));
}

std::optional<std::vector<std::size_t>> Lifecycle::StartOrderKey(const Component& component, SceneManager& scenes) {
    auto indexIn = [](const auto& list, const auto* item) -> std::size_t {
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == item; });
        return static_cast<std::size_t>(found - list.begin());
    };
    // Read from the component up, then turned round: scene, root, each child below it, then 0
    // and the component's place, so an object's components come before its children's.
    const GameObject* object = component._gameObject;
    // Component 2 of child 1 of root 3, in the first loaded scene, gives {2, 0, 2, 3, 1}, turned
    // round to {1, 3, 2, 0, 2}. A component of the root itself has {1, 3, 0, n} and sorts earlier,
    // because child places are shifted by one and never equal the 0 that marks an object's own
    // components.
    std::vector<std::size_t> key{indexIn(object->_components, &component), 0};
    for (; object->_parent; object = object->_parent) key.push_back(1 + indexIn(object->_parent->_children, object));
    const Scene* scene = object->_scene;
    if (!scene) return std::nullopt;
    key.push_back(indexIn(scene->_roots, object));
    if (scene == &scenes.Persistent()) key.push_back(0);
    else {
        const std::size_t rank = indexIn(scenes.Scenes(), scene);
        // indexIn gives the list's size for an item it does not find, so this is a scene not yet
        // activated or already removed.
        if (rank == scenes.Scenes().size()) return std::nullopt;
        key.push_back(1 + rank);
    }
    std::reverse(key.begin(), key.end());
    return key;
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) return;
    component._enabled = enabled;
    // The flag alone is kept for now; Create or RefreshActivity reads it once the object is
    // active.
    if (!component._created || component._destroyed || !component._gameObject->_activeInHierarchy) return;
    if (enabled) Enable(component);
    else Disable(component);
}

void Lifecycle::RunPendingStarts(Engine& engine) {
    if (engine._pendingStarts.empty()) return;
    // Those enabled by a start wait for the next frame's phase.
    std::vector<Weak<Component>> pending = std::move(engine._pendingStarts);
    engine._pendingStarts.clear();
    // Starts run in scene order, then in the order of a walk of each scene's hierarchy; sorting
    // the few that wait spares the walk of a whole board whenever one projectile is made.
    std::vector<std::pair<std::vector<std::size_t>, Weak<Component>>> due;
    for (auto& weak : pending) {
        Component* c = weak.Get();
        if (!c || !c->_startPending) continue;
        if (auto key = StartOrderKey(*c, engine.Scenes())) due.emplace_back(std::move(*key), std::move(weak));
        else engine._pendingStarts.push_back(std::move(weak)); // not in a running scene yet
    }
    // Keys were all taken before the first OnStart, so a hook that rearranges the hierarchy does
    // not change the order of this batch.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, weak] : due) {
        Component* c = weak.Get();
        if (!c || !c->_startPending) continue;
        // Cleared before the check below, so that a component skipped as disabled is queued again
        // by its next Enable.
        c->_startPending = false;
        if (!c->IsActiveAndEnabled()) continue; // starts when it is next enabled
        c->_started = true;
        Guarded(*c, "OnStart", [&] { c->OnStart(); });
    }
}

void Lifecycle::EndComponent(Component& component) {
    if (component._destroyed) return;
    // Set first, so an OnDestroy that asks for the same destruction again returns at once and the
    // hook runs one time.
    component._destroyed = true;
    if (component._created) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (auto* engine = component.GetEngine()) {
        // After OnDestroy, so routines and timed calls that the hook itself started are stopped
        // too.
        engine->Routines().StopAllOf(component);
        engine->Invocations().CancelAll(component);
    }
    // Moved out first, so a Dispose that reaches back into the component cannot change the list
    // being walked. Each runs in its own guard, and one that throws does not keep the rest from
    // being disposed.
    auto owned = std::move(component._owned);
    for (auto& disposable : owned)
        CallbackGuard::Run("disposing what a component owned", [&] { disposable->Dispose(); });
}

void Lifecycle::EndTrees(const std::function<void(std::vector<Component*>&)>& collect) {
    // A hook may add components to the dying tree (a death effect under the object); they go
    // through the same steps instead of staying in a live list after they are deleted.
    for (;;) {
        std::vector<Component*> all;
        collect(all);
        std::erase_if(all, [](const Component* c) { return c->_destroyed; });
        if (all.empty()) return;
        // The whole tree is disabled before the first OnDestroy, so no component is ended while
        // another still awaits its OnDisable from this pass.
        for (Component* c : all) Disable(*c);
        for (Component* c : all) EndComponent(*c);
    }
}

void Lifecycle::DestroyObject(GameObject& object) {
    // Hooks run while the object is still attached, so they can reach its parent and scene.
    EndTrees([&](std::vector<Component*>& all) { CollectTree(object, all); });
    std::unique_ptr<GameObject> taken;
    if (object._parent) {
        auto& siblings = object._parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
        if (it != siblings.end()) {
            taken = std::move(*it);
            siblings.erase(it);
            object._parent->NoteHierarchyChanged();
        }
    } else if (object._scene) {
        taken = object._scene->TakeRoot(object);
    }
    // Deleted only after the scenes' live lists have dropped its components.
    if (taken && object._scene) object._scene->GetEngine()._objectGraveyard.push_back(std::move(taken));
}

void Lifecycle::DestroyComponent(Component& component) {
    Disable(component);
    EndComponent(component);
    auto& list = component._gameObject->_components;
    // Searched for only after the hooks, which may have changed the list or already removed the
    // component.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    auto taken = std::move(*it);
    list.erase(it);
    component._gameObject->NoteHierarchyChanged();
    if (auto* engine = taken->GetEngine()) engine->_componentGraveyard.push_back(std::move(taken));
}

// Runs the hooks only; the roots stay in the scene, and the caller frees them afterwards.
void Lifecycle::TearDownScene(Scene& scene) {
    EndTrees([&](std::vector<Component*>& all) {
        for (auto& root : scene._roots) CollectTree(*root, all);
    });
}

} // namespace engine
