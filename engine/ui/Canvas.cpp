/*
 * Lays out, draws and ray casts the tree of UI objects under one canvas, and converts between
 * screen and canvas coordinates. Draw and Raycast both start with UpdateLayout, which refreshes
 * the cache of each object's parts, gathers the layout groups and scroll rects, and rebuilds dirty
 * layouts. They then make a CanvasSpace and walk the tree in the same order, parents before
 * children, so what a ray hits first is what was painted last. The viewports of active scroll
 * rects clip their children in both walks.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicPaint.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// What one draw or ray cast walks with.
struct Canvas::Walk {
    // A reference to the space made by Draw or Raycast, which has to outlive the walk.
    const CanvasSpace& Space;
    std::vector<const GameObject*> Viewports;
    // Null during a ray cast. DrawObject uses it without a check, so only a Walk made by Draw may
    // go there.
    Renderer2D* Painter = nullptr;
    TextureCache* Sprites = nullptr;
    Vector2 Point;

    bool IsViewport(const GameObject& object) const {
        return std::find(Viewports.begin(), Viewports.end(), &object) != Viewports.end();
    }
};

namespace {

// Stands in when the canvas has no engine. It lives as long as the program, so EngineScreen can
// return a reference to it.
const Screen DefaultScreen{};

// One active group that lets rays through is enough for false, and RaycastObject then leaves out
// the object with all its children. With no groups the answer is true.
bool GroupsBlock(const std::vector<CanvasGroup*>& groups) {
    for (CanvasGroup* group : groups)
        if (group->IsActiveAndEnabled() && !group->BlocksRaycasts()) return false;
    return true;
}

} // namespace

// Both walks stop at an object without a RectTransform, the canvas's own object included.
void Canvas::OnCreate() { RectTransform::Of(GetGameObject()); }

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // ScaleFactor divides by both sides, so zero and negative ones become 1.
    _referenceResolution = {resolution.x > 0 ? resolution.x : 1, resolution.y > 0 ? resolution.y : 1};
}

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

float Canvas::ScaleFactor(const Screen& screen) const {
    float widthScale = std::max(1, screen.Size.width) / _referenceResolution.x;
    float heightScale = std::max(1, screen.Size.height) / _referenceResolution.y;
    // Blends the two scales by their logarithms, so twice as wide and half as high cancel out. For
    // a reference of 1000x1000 on a 2000x500 screen the scales are 2 and 0.5; a match of 0.5 gives
    // 1, where a plain average would give 1.25. The sides are raised to at least 1 above because
    // the logarithm of 0 is minus infinity.
    return std::exp2(std::lerp(std::log2(widthScale), std::log2(heightScale), _match));
}

Vector2 Canvas::Size(const Screen& screen) const {
    if (_mode == CanvasRenderMode::WorldSpace) return _referenceResolution;
    // At match 0 the width always comes out as the reference width: 2000x500 pixels against
    // 1000x1000 give a scale of 2 and a canvas of 1000x250 units.
    float scale = ScaleFactor(screen);
    return {static_cast<float>(screen.Size.width) / scale, static_cast<float>(screen.Size.height) / scale};
}

Vector2 Canvas::Size() const { return Size(EngineScreen()); }

const Screen& Canvas::EngineScreen() const {
    Engine* engine = GetEngine();
    return engine ? engine->GetScreen() : DefaultScreen;
}

Vector2 Canvas::WorldSize() const {
    return Vector2::Scale(_referenceResolution, GetGameObject().GetTransform().LossyScale());
}

void Canvas::SetWorldSize(Vector2 size) {
    GameObject* parent = GetGameObject().Parent();
    Vector2 parentScale = parent ? parent->GetTransform().LossyScale() : Vector2{1, 1};
    // Undoes the parent's scale as well as the unit count: 4 world units across 800 canvas units
    // under a parent scaled by 2 give 4 / 800 / 2 = 0.0025. A parent scale of 0 gives 0 instead of
    // a division by zero.
    auto perUnit = [](float world, float units, float parent) { return parent != 0 ? world / units / parent : 0; };
    GetGameObject().GetTransform().SetLocalScale({perUnit(size.x, _referenceResolution.x, parentScale.x),
                                                  perUnit(size.y, _referenceResolution.y, parentScale.y)});
}

Camera* Canvas::WorldCamera() const {
    // An assigned camera wins without being asked whether it is enabled; the searches below start
    // only when there is none or it has been destroyed.
    if (Camera* camera = _worldCamera.Get()) return camera;
    // A board's canvas is seen through its own scene's camera, even while another scene is the
    // active one (a room loaded beside the loading screen).
    if (Scene* scene = GetScene())
        for (Camera* camera : scene->FindObjectsOfType<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
    Engine* engine = GetEngine();
    return engine ? Camera::Main(*engine) : nullptr;
}

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera ? camera->GetWeakAs<Camera>() : Weak<Camera>{}; }

std::optional<CanvasSpace> Canvas::Space(const Screen& screen, const Camera* camera) const {
    // Only a world-space canvas depends on a camera; callers take the empty result as nothing to
    // draw, hit or convert.
    if (_mode == CanvasRenderMode::WorldSpace && !camera) return std::nullopt;
    return CanvasSpace(*this, screen, camera);
}

std::optional<Vector2> Canvas::ScreenToCanvasPoint(Vector2 screenPoint) const {
    auto space = Space(EngineScreen(), WorldCamera());
    if (!space) return std::nullopt;
    return space->ScreenToCanvas(screenPoint);
}

std::optional<Vector2> Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    auto space = Space(EngineScreen(), WorldCamera());
    if (!space) return std::nullopt;
    return space->CanvasToScreen(canvasPoint);
}

void Canvas::CheckParts() {
    // The cache holds bare pointers to components, so it counts only for the revision it was built
    // at. It is dropped whole and refilled by PartsOf as the walks reach each object.
    if (_partsRevision == UiRevision::Current()) return;
    _parts.clear();
    _partsRevision = UiRevision::Current();
}

const Canvas::Parts& Canvas::PartsOf(const GameObject& object) {
    auto found = _parts.find(&object);
    if (found != _parts.end()) return found->second;
    // The first RectTransform counts; the other lists keep component order, which decides what is
    // painted first and which graphic a ray reports. Whether a part is enabled is not cached but
    // asked at each use.
    Parts parts;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* rect = dynamic_cast<RectTransform*>(c); rect && !parts.Rect) parts.Rect = rect;
        if (dynamic_cast<Canvas*>(c)) parts.OwnCanvas = true;
        if (auto* graphic = dynamic_cast<Graphic*>(c)) parts.Graphics.push_back(graphic);
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) parts.Groups.push_back(group);
        if (auto* layout = dynamic_cast<LayoutGroup*>(c)) parts.Layouts.push_back(layout);
        if (auto* scroll = dynamic_cast<ScrollRect*>(c)) parts.Scrolls.push_back(scroll);
    }
    return _parts.emplace(&object, std::move(parts)).first->second;
}

void Canvas::CollectActive(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    const Parts& parts = PartsOf(object);
    _layouts.insert(_layouts.end(), parts.Layouts.begin(), parts.Layouts.end());
    _scrolls.insert(_scrolls.end(), parts.Scrolls.begin(), parts.Scrolls.end());
    // Parents are gathered before their children, so UpdateLayout rebuilds an outer group before
    // the ones inside it.
    for (const auto& child : object.Children()) CollectActive(*child);
}

float Canvas::OwnAlpha(const Parts& parts) {
    float alpha = 1;
    for (CanvasGroup* group : parts.Groups)
        if (group->IsActiveAndEnabled()) alpha *= group->Alpha();
    return alpha;
}

void Canvas::UpdateLayout() {
    CheckParts();
    _layouts.clear();
    _scrolls.clear();
    CollectActive(GetGameObject());
    // IsDirty is asked at each group's turn, so an inner group that an outer rebuild makes dirty
    // is still handled in this pass.
    for (LayoutGroup* group : _layouts)
        if (group->IsActiveAndEnabled() && group->IsDirty()) group->Rebuild();
}

std::vector<const GameObject*> Canvas::ViewportsFound() const {
    std::vector<const GameObject*> viewports;
    // Reads the list filled by UpdateLayout, which therefore has to run first.
    for (ScrollRect* scroll : _scrolls)
        if (scroll->IsActiveAndEnabled()) viewports.push_back(&scroll->Viewport().GetGameObject());
    return viewports;
}

void Canvas::Draw(RenderContext& context) {
    UpdateLayout();
    auto space = Space(context.ScreenInfo, context.ActiveCamera);
    if (!space) return;
    Walk walk{*space, ViewportsFound(), &context.Painter, context.Sprites, {}};
    DrawObject(GetGameObject(), 1, walk);
}

void Canvas::DrawObject(GameObject& object, float alpha, const Walk& walk) {
    if (!object.ActiveInHierarchy()) return;
    const Parts& parts = PartsOf(object);
    // A nested canvas is left out with everything below it, while this canvas's own object has to
    // pass.
    if (&object != &GetGameObject() && parts.OwnCanvas) return;
    if (!parts.Rect) return;
    parts.Rect->SyncTransform();
    // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 paints at 0.25. At 0
    // the whole branch is skipped.
    alpha *= OwnAlpha(parts);
    if (alpha <= 0) return;
    GraphicPaint paint{*walk.Painter, walk.Sprites, walk.Space, alpha};
    for (Graphic* graphic : parts.Graphics)
        if (graphic->IsActiveAndEnabled()) graphic->Paint(paint);
    auto* rect = parts.Rect;
    bool clips = walk.IsViewport(object);
    // Pushed after the object's own graphics are painted, so a viewport clips its children but not
    // itself. Each push needs its pop, so no return may come between them.
    if (clips) walk.Painter->PushClip(walk.Space.QuadOf(*rect).Bounds);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawObject(object.Child(i), alpha, walk);
    if (clips) walk.Painter->PopClip();
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    if (!IsActiveAndEnabled()) return;
    UpdateLayout();
    auto space = Space(EngineScreen(), WorldCamera());
    if (!space) return;
    Walk walk{*space, ViewportsFound(), nullptr, nullptr, screenPoint};
    std::vector<const RectTransform*> clips;
    std::size_t first = hits.size();
    RaycastObject(GetGameObject(), clips, walk, hits);
    // The walk adds hits in paint order; reversing puts the topmost first. Only this canvas's part
    // is turned: two earlier hits followed by A, B, C become the same two followed by C, B, A.
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

void Canvas::RaycastObject(GameObject& object, std::vector<const RectTransform*>& clips, const Walk& walk,
                           std::vector<RaycastResult>& hits) {
    if (!object.ActiveInHierarchy()) return;
    const Parts& parts = PartsOf(object);
    if (&object != &GetGameObject() && parts.OwnCanvas) return;
    RectTransform* rect = parts.Rect;
    if (!rect || !GroupsBlock(parts.Groups)) return;
    bool insideClips = std::all_of(clips.begin(), clips.end(),
                                   [&](const RectTransform* clip) { return walk.Space.Contains(*clip, walk.Point); });
    // Failing this test rules out only the object itself. Its children are still visited, since
    // they may reach outside its rectangle.
    if (insideClips && walk.Space.Contains(*rect, walk.Point)) {
        for (Graphic* graphic : parts.Graphics)
            if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget()) {
                hits.push_back({&object, graphic, this});
                // An object is reported at most once, with its first active graphic that takes
                // rays.
                break;
            }
    }
    bool clipsChildren = walk.IsViewport(object);
    // Added after the object's own test, to match the clipping in DrawObject.
    if (clipsChildren) clips.push_back(rect);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) RaycastObject(object.Child(i), clips, walk, hits);
    if (clipsChildren) clips.pop_back();
}

} // namespace engine
