#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"

/// The scene's one `T` for the tutorial step `step` (an overlay widget, the gate, the path
/// display); an empty handle, with an error naming the step and `typeName`, when the step's scene
/// has none. Inactive objects are searched too, so a widget hidden by the scene is still found.
template <class T> engine::Weak<T> FindTutorialSceneObject(const engine::Component& step, const char* typeName) {
    engine::Scene* scene = step.GetScene();
    T* found = scene ? scene->FindObjectOfType<T>(true) : nullptr;
    if (!found) {
        engine::Log::ErrorF("Tutorial step '{}' finds no {} in its scene", step.GetGameObject().Name(), typeName);
        return {};
    }
    return found->template GetWeakAs<T>();
}
