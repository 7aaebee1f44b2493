#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct RenderContext;

/// Base of everything that draws: sprites, lines, particles, animated rigs and canvases. The render
/// system draws world renderers sorted by (sorting layer, sorting order, then scene and hierarchy
/// order), with a SortingGroup on an ancestor sorting its renderers as one unit; then screen-overlay
/// canvases in their own order. Only active, enabled renderers of running scenes are drawn.
class Renderer : public Component {
public:
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Draws in world space through context.ActiveCamera (or in screen pixels for an overlay).
    virtual void Draw(RenderContext& context) = 0;
    /// True for a canvas drawn over the world in screen pixels, after every world renderer.
    virtual bool IsScreenOverlay() const { return false; }

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

} // namespace engine
