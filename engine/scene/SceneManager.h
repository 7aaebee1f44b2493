#pragma once

#include "engine/scene/Scene.h"
#include "engine/schedule/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

/// Registered scene builders and the loaded scenes. Loads and unloads are additive and advance in
/// the SceneOperations phase: a load builds its scene one frame after the request (progress 0.9)
/// and runs its creation steps and completes on the next. There is one active scene: the first
/// scene loads as the active one; when the active scene unloads, the earliest-loaded remaining
/// scene becomes active. Objects kept across loads live in a scene of their own.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    /// Starts an additive load; a scene name without a builder logs "Scene '{0}' is not registered"
    /// and gives a failed, done operation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Builds and creates the scene at once (the first scene, tests). Null when not registered.
    Scene* LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    /// The scene of objects kept across loads.
    Scene& Persistent() { return *_persistent; }
    /// Moves a root object into the kept scene.
    void DontDestroyOnLoad(GameObject& object);
    /// Loaded scenes in load order (the kept scene not included).
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene* FindScene(const std::string& name) const;

    /// The SceneOperations phase.
    void RunFrame();
    /// Unloads everything at once (shutdown).
    void UnloadAll();

private:
    struct Pending {
        bool IsLoad = true;
        std::string Name;
        Scene* Target = nullptr;
        std::unique_ptr<Scene> Built;
        std::shared_ptr<AsyncOperation> Operation;
        int Stage = 0;
    };

    std::unique_ptr<Scene> Build(const std::string& name);
    Scene& Activate(std::unique_ptr<Scene> scene);
    void Unload(Scene& scene);

    Engine& _engine;
    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Pending> _pending;
    Scene* _active = nullptr;
    int _nextLoadIndex = 0;
};

} // namespace engine
