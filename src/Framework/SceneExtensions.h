#pragma once

#include "engine/scene/Scene.h"

#include <vector>

/// Component searches over a whole scene: each root object in the scene's order, each searched
/// through its hierarchy. Inactive objects are skipped unless `includeInactive`.
class SceneExtensions {
public:
    /// The first T of the first root whose hierarchy has one; null when none has.
    template <class T> static T* GetComponent(const engine::Scene& scene, bool includeInactive = false) {
        return scene.FindObjectOfType<T>(includeInactive);
    }
    /// Every T, root by root.
    template <class T> static std::vector<T*> GetComponents(const engine::Scene& scene, bool includeInactive = false) {
        return scene.FindObjectsOfType<T>(includeInactive);
    }
    /// The same into an existing list, which is cleared first.
    template <class T>
    static void GetComponents(const engine::Scene& scene, std::vector<T*>& list, bool includeInactive = false) {
        list = scene.FindObjectsOfType<T>(includeInactive);
    }
};
