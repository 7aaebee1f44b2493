#pragma once

#include "engine/IFrameSystem.h"
#include "engine/math/Color.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class GameObject;
class Renderer;
struct RenderContext;
class Renderer2D;
class Scene;

/// Draws the frame in FramePhase::Render: clears with the main camera's background (the night
/// colour when there is no camera), then draws every world renderer sorted by (sorting layer,
/// sorting order), ties broken by scene load order (kept objects first) and hierarchy order, with a
/// SortingGroup sorting everything under it as one unit; then the screen-overlay renderers sorted
/// by (sorting layer, sorting order) with the same tie-break (sorting groups do not apply to them).
/// Only active, enabled renderers in loaded scenes that are not suspended are drawn, and none whose
/// destruction is pending. World renderers need a camera; without one only the overlays are drawn.
/// A renderer that throws is logged and skipped. The frame is recorded as the painter's draw list,
/// so a frame like the last one draws nothing (see Renderer2D).
class RenderSystem final : public IFrameSystem {
public:
    /// Draws through `painter` (which must outlive the system) with sprites from `spriteFolder`.
    RenderSystem(Renderer2D& painter, std::filesystem::path spriteFolder);

    /// Draws the frame in the Render phase; other phases do nothing.
    void RunPhase(FramePhase phase, Engine& engine) override;
    /// Draws the engine's scenes now.
    void DrawFrame(Engine& engine);

    Renderer2D& Painter() { return _painter; }
    /// The sprites renderers draw, handed to them in RenderContext::Sprites.
    TextureCache& Sprites() { return _sprites; }
    /// Whether the last DrawFrame differed from the frame before it.
    bool LastFrameChanged() const { return _lastFrameChanged; }

    /// The clear colour when no camera is there: the palette's night.
    static constexpr Color NightBackground = Color::FromHex(0x141833);

private:
    /// One level of a sort path: a group's or a renderer's key, and its place in the walk.
    struct SortKey {
        int Layer;
        int Order;
        std::uint32_t Sequence;
    };
    /// A renderer to draw and its sort path: the keys of the groups around it, then its own.
    struct Entry {
        Renderer* Target;
        std::uint32_t FirstKey;
        std::uint32_t KeyCount;
    };

    void Collect(Engine& engine);
    void CollectScene(const Scene& scene);
    void CollectObject(const GameObject& object);
    void Add(Renderer& renderer);
    void Sort(std::vector<Entry>& entries);
    bool Before(const Entry& a, const Entry& b) const;
    void DrawAll(const std::vector<Entry>& entries, RenderContext& context);

    Renderer2D& _painter;
    TextureCache _sprites;
    // Kept between frames so a frame allocates nothing once they have grown.
    std::vector<SortKey> _keys;
    std::vector<SortKey> _groupPath;
    std::vector<Entry> _world;
    std::vector<Entry> _overlay;
    std::uint32_t _sequence = 0;
    bool _lastFrameChanged = false;
};

} // namespace engine
