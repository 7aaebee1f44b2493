/*
 * Resolves a stored scene address to a loaded scene by comparing names one by one.
 */
#include "RuntimeSceneReference.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

engine::Scene* RuntimeSceneReference::Find(const engine::SceneManager& scenes) const {
    if (_scenePath.empty()) engine::Log::Warning("Scene was not assigned!!");
    for (const auto& scene : scenes.Scenes())
        if (scene->Name() == _scenePath) return scene.get();
    return nullptr;
}

void from_json(const nlohmann::json& json, RuntimeSceneReference& reference) {
    // A member that is present but not a string, null included, makes value() throw instead of
    // giving the default.
    reference._sceneName = json.value("_sceneName", std::string());
    reference._scenePath = json.value("_scenePath", std::string());
}
