#pragma once

#include "engine/log/CallbackGuard.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;
class Scene;
class SceneManager;

/// The engine's side of the lifecycle guarantees written in Component.h: creation steps, enable and
/// disable, pending starts and destruction. Internal to the engine.
class Lifecycle {
public:
    /// Runs `call` on the component inside the callback guard; false when it threw.
    template <class Call> static bool Guarded(const Component& component, std::string_view hook, Call&& call) {
        return CallbackGuard::Run([&] { return HookSite(component, hook); }, std::forward<Call>(call));
    }
    /// Names a hook call for the log: "Update of game::Tower on 'Gate'".
    static std::string HookSite(const Component& component, std::string_view hook);

    /// The object (a detached tree) was put into `scene`: sets the scene through the tree and, when
    /// the scene is loaded, runs the creation steps of its active components.
    static void EnterScene(GameObject& root, Scene& scene);
    /// Runs the creation steps of a whole freshly built scene.
    static void CreateScene(Scene& scene);
    /// A component added to a live object.
    /// Moves a live tree to another scene without running creation steps again.
    static void MoveToScene(GameObject& root, Scene& scene);
    static void ComponentAdded(Component& component);
    static void SetActive(GameObject& object, bool active);
    /// Recomputes activity below `object` after its parent changed, running hooks as SetActive does.
    static void RefreshActivity(GameObject& object);
    static void SetEnabled(Component& component, bool enabled);
    /// The Start phase: OnStart of every pending component, kept objects first, then scenes in load order.
    static void RunPendingStarts(Engine& engine);
    /// OnDisable then OnDestroy through the tree, then the tree is deleted.
    static void DestroyObject(GameObject& object);
    static void DestroyComponent(Component& component);
    /// OnDisable of every component, then OnDestroy of every component, in hierarchy order.
    static void TearDownScene(Scene& scene);

private:
    static void MoveLiveComponents(GameObject& root, Scene* from, Scene& to);
    static void RunCreationSteps(std::vector<Component*> components);
    /// Where a walk of the running scenes meets `component`, as a key that sorts in that order;
    /// nothing while its object is in no running scene.
    static std::optional<std::vector<std::size_t>> StartOrderKey(const Component& component, SceneManager& scenes);
    static void Create(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void EndComponent(Component& component);
    /// Disables then ends what `collect` gathers, again until nothing collected is left alive.
    static void EndTrees(const std::function<void(std::vector<Component*>&)>& collect);
    static void CollectTree(GameObject& object, std::vector<Component*>& out);
    static void UpdateActivity(GameObject& object, std::vector<Component*>& becameActive,
                               std::vector<Component*>& becameInactive);
};

} // namespace engine
