/*
 * Builds scenes from registered builders, activates them and unloads them. Asynchronous requests
 * collect in _pending, and RunFrame advances each by one step per frame, while LoadScene does the
 * same build and activation in a single call. Objects kept across loads live in _persistent, a
 * scene outside _scenes that is torn down last.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/log/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {
    // No CreateScene call is made for this scene; being loaded from the start, it runs the
    // creation steps of whatever enters it at once.
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::ErrorF("Scene '{}' is not registered", name);
        return nullptr;
    }
    // The index is used up even when the builder throws and the scene is dropped, so load indices
    // rise but may have gaps.
    auto scene = std::make_unique<Scene>(_engine, name, _nextLoadIndex++);
    if (!CallbackGuard::Run([&] { return fmt::format("building scene '{}'", name); }, [&] { it->second(*scene); }))
        return nullptr;
    return scene;
}

Scene& SceneManager::Activate(std::unique_ptr<Scene> scene) {
    Scene& ref = *scene;
    // Listed and, if it is the first, made active before the creation steps, so hooks can already
    // find the scene through FindScene or ActiveScene.
    _scenes.push_back(std::move(scene));
    if (!_active) _active = &ref;
    Lifecycle::CreateScene(ref);
    return ref;
}

Scene* SceneManager::LoadScene(const std::string& name) {
    auto scene = Build(name);
    return scene ? &Activate(std::move(scene)) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::ErrorF("Scene '{}' is not registered", name);
        operation->Complete(true);
        return operation;
    }
    _pending.push_back({true, name, nullptr, nullptr, operation, 0});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // Marked at once, though the hooks and the deletion wait for RunFrame.
    scene._unloading = true;
    _pending.push_back({false, scene.Name(), &scene, nullptr, operation, 0});
    return operation;
}

void SceneManager::RunFrame() {
    // Operations requested while these run wait for the next frame.
    auto batch = std::move(_pending);
    _pending.clear();
    std::vector<Pending> unfinished;
    for (auto& op : batch) {
        if (op.IsLoad && op.Stage == 0) {
            op.Built = Build(op.Name);
            if (!op.Built) {
                op.Operation->Complete(true);
                continue;
            }
            op.Stage = 1;
            op.Operation->SetProgress(0.9f);
            unfinished.push_back(std::move(op));
        } else if (op.IsLoad) {
            Activate(std::move(op.Built));
            op.Operation->Complete();
        } else {
            Unload(*op.Target);
            op.Operation->Complete();
        }
    }
    // Loads built this frame go behind requests made during it: if A was built while a hook asked
    // for B, the next frame handles B, then A.
    for (auto& op : unfinished) _pending.push_back(std::move(op));
}

void SceneManager::Unload(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == _scenes.end()) return;
    Lifecycle::TearDownScene(scene);
    auto owned = std::move(*it);
    _scenes.erase(it);
    // Chosen anew before the scene is deleted, so _active does not point at it while its objects
    // are destroyed.
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
    owned.reset();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.GetScene() == _persistent.get()) return;
    // A child cannot be kept alone: the whole tree it belongs to moves.
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Scene* from = root->GetScene();
    if (!from) return;
    auto taken = from->TakeRoot(*root);
    if (!taken) return;
    GameObject& moved = *taken;
    // Added directly, since AddRoot would run EnterScene even for a tree that is already live.
    _persistent->_roots.push_back(std::move(taken));
    // Already live: move it without running creation steps again. From a scene still being built
    // it would never get them, since that scene's load only creates its own roots.
    if (from->IsLoaded()) Lifecycle::MoveToScene(moved, *_persistent);
    else Lifecycle::EnterScene(moved, *_persistent);
}

Scene* SceneManager::FindScene(const std::string& name) const {
    for (auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

// Scenes go in reverse order of loading and the kept scene last, so hooks of a later scene can
// still reach earlier ones and the kept objects. The kept scene itself remains, emptied.
void SceneManager::UnloadAll() {
    _pending.clear();
    while (!_scenes.empty()) Unload(*_scenes.back());
    Lifecycle::TearDownScene(*_persistent);
    _persistent->_roots.clear();
    _persistent->_liveComponents.clear();
}

} // namespace engine
