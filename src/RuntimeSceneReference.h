#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

/// Names one scene of the game. The scene's address is the name it is registered under, so the
/// path is that same name unless a tool fills something else in.
class RuntimeSceneReference {
public:
    /// The name the scene is loaded and unloaded by; empty when unassigned.
    const std::string& GetSceneName() const { return _sceneName; }
    /// The scene's address, used only by Find.
    const std::string& GetScenePath() const { return _scenePath; }
    /// Whether a scene name is set.
    bool IsAssigned() const { return !_sceneName.empty(); }
    /// The first loaded scene (in load order) whose address equals the path; null when none is.
    /// An empty path logs "Scene was not assigned!!" and still searches.
    engine::Scene* Find(const engine::SceneManager& scenes) const;

private:
    friend void from_json(const nlohmann::json& json, RuntimeSceneReference& reference);

    std::string _sceneName;
    std::string _scenePath;
};

/// Reads {"_sceneName", "_scenePath"}; missing members stay empty.
void from_json(const nlohmann::json& json, RuntimeSceneReference& reference);
