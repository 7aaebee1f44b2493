/*
 * Keeps the list of a scene's root objects, passing ownership in and out, and leaves their hooks
 * to Lifecycle.
 */
#include "engine/scene/Scene.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name, int loadIndex)
    : _engine(engine), _name(std::move(name)), _loadIndex(loadIndex), _physics(std::make_unique<PhysicsScene>()) {}

// Defined here because deleting _physics needs the complete PhysicsScene, which the header only
// declares.
Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<GameObject>(std::move(name))); }

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    ref._parent = nullptr;
    // Listed before EnterScene, so hooks that run at once already find the object among the roots.
    _roots.push_back(std::move(object));
    Lifecycle::EnterScene(ref, *this);
    return ref;
}

// Null when the object is not a root here. Its _scene is left unchanged.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& p) { return p.get() == &object; });
    if (it == _roots.end()) return nullptr;
    auto taken = std::move(*it);
    _roots.erase(it);
    return taken;
}

bool Scene::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (auto& root : _roots)
        if (!root->VisitComponents(includeInactive, visit)) return false;
    return true;
}

} // namespace engine
