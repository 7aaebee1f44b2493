/*
 * Builds each frame in three steps: walk the scene trees into flat entry lists, sort those lists,
 * then draw them. Each entry points at a run of keys in the shared _keys vector, so the walk has
 * to finish before Sort or Before reads them. _groupPath works as a stack during the walk and
 * holds the sorting groups around the current object. The whole pass runs between the painter's
 * BeginFrame and EndFrame, so what the renderers draw is recorded and compared with the frame
 * before.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem(Renderer2D& painter, std::filesystem::path spriteFolder)
    : _painter(painter), _sprites(painter, std::move(spriteFolder)) {}

void RenderSystem::RunPhase(FramePhase phase, Engine& engine) {
    if (phase == FramePhase::Render) DrawFrame(engine);
}

void RenderSystem::DrawFrame(Engine& engine) {
    const Camera* camera = Camera::Main(engine);
    _painter.BeginFrame();
    _painter.Clear(camera ? camera->BackgroundColor() : NightBackground);
    Collect(engine);
    Sort(_world);
    Sort(_overlay);
    RenderContext context{_painter, camera, engine.GetScreen(), engine.GetTime().UnscaledTimeSinceStart, &_sprites};
    if (camera) DrawAll(_world, context);
    DrawAll(_overlay, context);
    _lastFrameChanged = _painter.EndFrame();
    _sprites.EndFrame();
}

void RenderSystem::Collect(Engine& engine) {
    // The lists are rebuilt from nothing, so no Renderer pointer from an earlier frame is drawn
    // again.
    _keys.clear();
    _groupPath.clear();
    _world.clear();
    _overlay.clear();
    _sequence = 0;
    CollectScene(engine.Scenes().Persistent());
    for (const auto& scene : engine.Scenes().Scenes()) CollectScene(*scene);
}

void RenderSystem::CollectScene(const Scene& scene) {
    if (!scene.IsLoaded() || scene.IsSuspended()) return;
    for (const auto& root : scene.RootObjects()) CollectObject(*root);
}

void RenderSystem::CollectObject(const GameObject& object) {
    // Returning here prunes the whole subtree, children included.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    bool grouped = false;
    for (const auto& component : object.Components()) {
        auto* group = dynamic_cast<SortingGroup*>(component.get());
        if (group && group->IsActiveAndEnabled() && !group->IsDestroyed()) {
            // Pushed before the object's own renderers are added, so the group covers them as well
            // as the children. The first usable group on an object counts; the break ignores
            // further ones.
            _groupPath.push_back({group->SortingLayer(), group->SortingOrder(), _sequence++});
            grouped = true;
            break;
        }
    }
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (renderer && renderer->IsActiveAndEnabled() && !renderer->IsDestroyed()) Add(*renderer);
    }
    for (const auto& child : object.Children()) CollectObject(*child);
    if (grouped) _groupPath.pop_back();
}

void RenderSystem::Add(Renderer& renderer) {
    auto first = static_cast<std::uint32_t>(_keys.size());
    SortKey own{renderer.SortingLayer(), renderer.SortingOrder(), _sequence++};
    if (renderer.IsScreenOverlay()) {
        _keys.push_back(own);
        _overlay.push_back({&renderer, first, 1});
        return;
    }
    _keys.insert(_keys.end(), _groupPath.begin(), _groupPath.end());
    _keys.push_back(own);
    _world.push_back({&renderer, first, static_cast<std::uint32_t>(_groupPath.size() + 1)});
}

void RenderSystem::Sort(std::vector<Entry>& entries) {
    // Every key holds a unique sequence number, so this order is total and repeatable.
    std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) { return Before(a, b); });
}

// Compares the paths level by level from the outermost group. A renderer of layer 9 inside a group
// of layer 0, order 5 still goes before a lone renderer of layer 0, order 6, because 5 < 6 decides
// at the first level.
bool RenderSystem::Before(const Entry& a, const Entry& b) const {
    std::uint32_t shared = std::min(a.KeyCount, b.KeyCount);
    for (std::uint32_t i = 0; i < shared; ++i) {
        const SortKey& x = _keys[a.FirstKey + i];
        const SortKey& y = _keys[b.FirstKey + i];
        if (x.Sequence == y.Sequence) continue; // the same group
        if (x.Layer != y.Layer) return x.Layer < y.Layer;
        if (x.Order != y.Order) return x.Order < y.Order;
        return x.Sequence < y.Sequence;
    }
    // Each path ends in its renderer's own unique sequence, so this is reached when an entry is
    // compared with itself; the result is then false, as std::sort requires.
    return a.KeyCount < b.KeyCount;
}

void RenderSystem::DrawAll(const std::vector<Entry>& entries, RenderContext& context) {
    for (const Entry& entry : entries) {
        Renderer& renderer = *entry.Target;
        Lifecycle::Guarded(renderer, "Draw", [&] { renderer.Draw(context); });
    }
}

} // namespace engine
