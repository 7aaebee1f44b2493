/*
 * Projects the line's points through the frame's camera and hands them to the painter, plain or
 * textured.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

void LineRenderer::Draw(RenderContext& context) {
    const Camera* camera = context.ActiveCamera;
    if (!camera || _positions.size() < 2 || _width <= 0) return;
    const Transform& transform = GetGameObject().GetTransform();
    // The buffer is a member so that its memory is reused from frame to frame.
    _screenPoints.clear();
    for (Vector2 point : _positions) {
        Vector2 world = _useWorldSpace ? point : transform.TransformPoint(point);
        _screenPoints.push_back(camera->WorldToScreenPoint(world, context.ScreenInfo));
    }
    const float ppu = camera->PixelsPerUnit(context.ScreenInfo);
    const float width = _width * ppu;
    if (_texture.empty() || !context.Sprites) {
        context.Painter.DrawLineStrip(_screenPoints, width, _startColor, _endColor);
        return;
    }
    const float tile = _tileLength > 0 ? _tileLength * ppu : 0;
    // The sprite is requested at the size of one repeat, rounded up: at 100 pixels per unit, a
    // tile of 0.5 and a width of 0.25 ask for 50 x 25. Without tiling the width serves for both
    // sides.
    PixelSize drawSize{static_cast<int>(std::ceil(tile > 0 ? tile : width)), static_cast<int>(std::ceil(width))};
    context.Painter.DrawTexturedLineStrip(context.Sprites->GetForDrawSize(_texture, drawSize), _screenPoints, width,
                                          tile, _textureOffset, _startColor, _endColor);
}

} // namespace engine
