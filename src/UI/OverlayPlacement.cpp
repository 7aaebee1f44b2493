/*
 * Carries a world point to a canvas in two steps: the camera turns it into a screen point, and the
 * canvas space for that same screen and camera turns the screen point into canvas coordinates.
 * ParentCanvas finds a canvas that can be passed in.
 */
#include "UI/OverlayPlacement.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"

std::optional<engine::Vector2> OverlayPlacement::WorldToCanvasPoint(const engine::Component& widget,
                                                                    const engine::Canvas* canvas,
                                                                    engine::Camera* camera,
                                                                    engine::Vector2 worldPoint) {
    engine::Engine& engine = widget.EngineRef();
    if (!camera) camera = engine::Camera::Main(engine);
    if (!canvas || !camera) {
        engine::Log::ErrorF("'{}' cannot be placed over a world point: it has no {}", widget.GetGameObject().Name(),
                            canvas ? "camera" : "canvas");
        return std::nullopt;
    }
    const engine::Screen& screen = engine.GetScreen();
    const engine::Vector2 screenPoint = camera->WorldToScreenPoint(worldPoint, screen);
    std::optional<engine::CanvasSpace> space = canvas->Space(screen, camera);
    // Both a canvas without a space and a space that cannot convert the point end as nullopt, so
    // one check below covers them.
    std::optional<engine::Vector2> canvasPoint = space ? space->ScreenToCanvas(screenPoint) : std::nullopt;
    if (!canvasPoint)
        engine::Log::ErrorF("'{}' cannot be placed over a world point: its canvas cannot take it",
                            widget.GetGameObject().Name());
    return canvasPoint;
}

engine::Canvas* OverlayPlacement::ParentCanvas(const engine::Component& widget) {
    // The search starts at the parent, so a canvas on the widget's own object is passed over.
    engine::GameObject* parent = widget.GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
}
