#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiRevision.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class CanvasGroup;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class ScrollRect;
struct Screen;

/// The root of a piece of UI: it lays out, draws and ray-casts the RectTransform objects below it.
///
/// Screen overlay (the default): the canvas covers the whole screen and is drawn in pixels after
/// the world. Its size in canvas units keeps the reference resolution's width, its height, or a
/// blend (MatchWidthOrHeight 0, 1 or between, in log scale), so a layout made for 720 × 1280 keeps
/// its proportions on other phone shapes. The canvas object's own transform is ignored.
/// World space: the canvas is a board of ReferenceResolution canvas units centred on its object's
/// position, turned and scaled by its object's transform (whose scale is world units per canvas
/// unit, see SetWorldSize), drawn through the frame's camera. The mode may change at any time.
///
/// Draw first rebuilds dirty layout groups, then draws the graphics of its objects in hierarchy
/// order (an object's graphics, then its children: later children on top), multiplied by the
/// CanvasGroup alphas above them and cut to the viewports of scroll views. Inactive objects,
/// objects without a RectTransform and objects carrying a canvas of their own are skipped with
/// everything below them (a nested canvas draws itself). Rectangles are sized from the engine's
/// screen (Engine::GetScreen), which the render context's screen is expected to match.
class Canvas : public Renderer {
public:
    Canvas() { UiRevision::Bump(); }
    ~Canvas() override { UiRevision::Bump(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasRenderMode RenderMode() const { return _mode; }
    void SetRenderMode(CanvasRenderMode mode) { _mode = mode; }
    /// The layout's design size in canvas units. Default 720 × 1280; sizes <= 0 become 1.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 keeps the reference width, 1 the reference height; clamped to 0..1. Default 0.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per canvas unit of an overlay on `screen`.
    float ScaleFactor(const Screen& screen) const;
    /// The canvas's size in canvas units on `screen` (world space: the reference resolution).
    Vector2 Size(const Screen& screen) const;
    /// The same on the engine's screen (the default screen while the object is not in a scene).
    Vector2 Size() const;

    /// World units the canvas spans in world space: its size times its object's world scale.
    Vector2 WorldSize() const;
    /// Sets the object's local scale so that the canvas spans `size` world units.
    void SetWorldSize(Vector2 size);
    /// The camera a world-space canvas converts touches through: the one set, else the first
    /// active camera of the canvas's own scene, else the main camera. Drawing always uses the
    /// frame's camera.
    Camera* WorldCamera() const;
    /// Null goes back to the main camera.
    void SetWorldCamera(Camera* camera);

    /// A screen pixel (y down) as a point of the canvas (its centre at (0, 0), y up), on the
    /// engine's screen; nullopt for a world-space canvas without a camera.
    std::optional<Vector2> ScreenToCanvasPoint(Vector2 screenPoint) const;
    std::optional<Vector2> CanvasToScreenPoint(Vector2 canvasPoint) const;
    /// The mapping for `screen` through `camera` (ignored by an overlay); nullopt for a
    /// world-space canvas without a camera.
    std::optional<CanvasSpace> Space(const Screen& screen, const Camera* camera) const;

    /// Rebuilds the layout groups below the canvas that are dirty, parents before children.
    void UpdateLayout();
    /// Appends the raycast-target graphics under `screenPoint` (engine screen, WorldCamera),
    /// front-most (last drawn) first. Skips graphics under a CanvasGroup that does not block
    /// raycasts and parts cut away by a scroll view's viewport.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits);

    /// Lays out, then draws on context.ScreenInfo (world space: through context.ActiveCamera, nothing
    /// without one) with context.Sprites for images' sprites.
    void Draw(RenderContext& context) override;
    bool IsScreenOverlay() const override { return _mode == CanvasRenderMode::ScreenSpaceOverlay; }

protected:
    /// Gives the canvas's object its rect transform.
    void OnCreate() override;

private:
    struct Walk;
    /// The components of one object that drawing and ray casts look up, kept while no UI component
    /// was made or destroyed anywhere (see UiRevision).
    struct Parts {
        RectTransform* Rect = nullptr;
        bool OwnCanvas = false;
        std::vector<Graphic*> Graphics;
        std::vector<CanvasGroup*> Groups;
        std::vector<LayoutGroup*> Layouts;
        std::vector<ScrollRect*> Scrolls;
    };
    const Parts& PartsOf(const GameObject& object);
    /// Starts the kept parts over when a UI component was made or destroyed since they were found.
    void CheckParts();
    /// The active objects from `object` down, as GetComponentsInChildren walks them.
    void CollectActive(const GameObject& object);
    /// The viewports of the scroll views the last UpdateLayout walked past.
    std::vector<const GameObject*> ViewportsFound() const;
    static float OwnAlpha(const Parts& parts);
    void DrawObject(GameObject& object, float alpha, const Walk& walk);
    void RaycastObject(GameObject& object, std::vector<const RectTransform*>& clips, const Walk& walk,
                       std::vector<RaycastResult>& hits);
    const Screen& EngineScreen() const;

    CanvasRenderMode _mode = CanvasRenderMode::ScreenSpaceOverlay;
    Vector2 _referenceResolution{720, 1280};
    float _match = 0;
    Weak<Camera> _worldCamera;
    std::unordered_map<const GameObject*, Parts> _parts;
    std::uint64_t _partsRevision = 0;
    // Kept between walks so they allocate nothing once grown.
    std::vector<LayoutGroup*> _layouts;
    std::vector<ScrollRect*> _scrolls;
};

} // namespace engine
