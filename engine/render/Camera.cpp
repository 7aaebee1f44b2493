/*
 * Picks the camera a frame is seen through and converts between world units and screen pixels.
 * PixelsPerUnit gives the one scale that both conversions share, and the overloads without a
 * screen pass the engine's current one.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Camera* Camera::Main(Engine& engine) {
    auto firstIn = [](Scene& scene) -> Camera* {
        for (Camera* camera : scene.FindObjectsOfType<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
        return nullptr;
    };
    if (Scene* active = engine.Scenes().ActiveScene())
        if (Camera* camera = firstIn(*active)) return camera;
    // Suspended scenes are passed over here, while the active scene above is not tested for
    // suspension.
    for (auto& scene : engine.Scenes().Scenes())
        if (!scene->IsSuspended())
            if (Camera* camera = firstIn(*scene)) return camera;
    return firstIn(engine.Scenes().Persistent());
}

float Camera::PixelsPerUnit(const Screen& screen) const {
    return static_cast<float>(screen.Size.height) / (2 * _orthographicSize);
}

Vector2 Camera::WorldToScreenPoint(Vector2 world, const Screen& screen) const {
    Vector2 offset = world - GetGameObject().GetTransform().Position();
    float ppu = PixelsPerUnit(screen);
    // Y is subtracted because it points down on screen. With size 5 on a 1600 x 1000 screen the
    // scale is 100, so for a camera at the origin (2, 1) lands on (1000, 400).
    return {screen.Size.width / 2.0f + offset.x * ppu, screen.Size.height / 2.0f - offset.y * ppu};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint, const Screen& screen) const {
    float ppu = PixelsPerUnit(screen);
    Vector2 offset{(screenPoint.x - screen.Size.width / 2.0f) / ppu, (screen.Size.height / 2.0f - screenPoint.y) / ppu};
    return GetGameObject().GetTransform().Position() + offset;
}

Rect Camera::VisibleWorldRect(const Screen& screen) const {
    float height = 2 * _orthographicSize;
    // On that 1600 x 1000 screen the height of 10 gives a width of 16.
    float width = height * screen.Size.width / static_cast<float>(screen.Size.height);
    Vector2 center = GetGameObject().GetTransform().Position();
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const { return WorldToScreenPoint(world, EngineRef().GetScreen()); }

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
    return ScreenToWorldPoint(screenPoint, EngineRef().GetScreen());
}

} // namespace engine
