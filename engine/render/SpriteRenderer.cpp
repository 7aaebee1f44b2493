/*
 * Turns a sprite's world position, rotation and scale into a pixel rectangle and draws the
 * matching raster into it. When the object's MaterialProperties gives a flash above 0, the white
 * silhouette is drawn over the same rectangle with the same options except the tint. An empty
 * name, a clear tint or a zero size returns before a texture is asked for.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SpriteRenderer::Draw(RenderContext& context) {
    if (!context.ActiveCamera || !context.Sprites || _sprite.empty() || _tint.a <= 0) return;
    const Transform& transform = GetGameObject().GetTransform();
    const Vector2 scale = transform.LossyScale();
    const float ppu = context.ActiveCamera->PixelsPerUnit(context.ScreenInfo);
    const float width = std::abs(_size.x * scale.x) * ppu, height = std::abs(_size.y * scale.y) * ppu;
    if (width <= 0 || height <= 0) return;

    // The size above took only the magnitude of the scale, so its sign is used here: a negative
    // scale on a flipped sprite cancels the flip.
    const bool flipX = _flipX != (scale.x < 0), flipY = _flipY != (scale.y < 0);
    // The pivot counts from the bottom-left in world terms; the painter counts from the top-left.
    Vector2 pivot{flipX ? 1 - _pivot.x : _pivot.x, flipY ? _pivot.y : 1 - _pivot.y};
    Vector2 at = context.ActiveCamera->WorldToScreenPoint(transform.Position(), context.ScreenInfo);
    // A bottom-left pivot (0, 0) without flips has become (0, 1), which puts the rectangle's top a
    // full height above the object's point.
    Rect destination{at.x - pivot.x * width, at.y - pivot.y * height, width, height};
    PixelSize drawSize{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    // Asked once per draw and used twice, so the sprite and its flash choose the same raster size.
    const bool changing = _drawSizes.Changing(drawSize);

    TextureDrawOptions options{
        .RotationDegrees = transform.Rotation(), .Pivot = pivot, .FlipX = flipX, .FlipY = flipY, .Tint = _tint};
    context.Painter.DrawTexture(context.Sprites->GetForDrawSize(_sprite, drawSize, changing), destination, options);
    float flash = FlashAmount();
    if (flash <= 0) return;
    // Scaled by the tint's alpha so the flash fades with the sprite: a flash of 0.5 at alpha 0.5
    // draws white at 0.25.
    options.Tint = Color::White().WithAlpha(std::min(flash, 1.0f) * _tint.a);
    context.Painter.DrawTexture(context.Sprites->GetSilhouetteForDrawSize(_sprite, drawSize, changing), destination,
                                options);
}

float SpriteRenderer::FlashAmount() const {
    auto* properties = GetGameObject().GetComponent<MaterialProperties>();
    return properties ? properties->GetFloat(FlashAmountProperty, 0) : 0;
}

} // namespace engine
