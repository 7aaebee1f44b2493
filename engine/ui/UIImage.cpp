/*
 * Paints a UI rectangle as a sprite or a plain rounded panel, whole or partly filled. Paint works
 * out the screen quad and colour, then picks one route: PaintSprite when a sprite is named and the
 * frame has a sprite cache, PaintRadialPanel for a partial sweep without a picture, PaintPanel for
 * the rest. The panel's straight partial fills are made by clipping, its sweeps by drawing a very
 * thick bent line.
 */
#include "engine/ui/UIImage.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/GraphicPaint.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float ShadowOffset = 4;
constexpr Color ShadowColor{0, 0, 0, 0.3f};

bool SuitsMethod(FillMethod method, FillOrigin origin) {
    if (method == FillMethod::Horizontal) return origin == FillOrigin::Left || origin == FillOrigin::Right;
    if (method == FillMethod::Vertical) return origin == FillOrigin::Bottom || origin == FillOrigin::Top;
    return true;
}

// The filled part of a straight fill, as a piece of `box` (screen pixels, y down).
Rect LinearFillPart(const Rect& box, FillMethod method, FillOrigin origin, float amount) {
    // An origin that does not suit the method is replaced, so a vertical fill left at the default
    // Left origin grows from the bottom.
    if (!SuitsMethod(method, origin)) origin = method == FillMethod::Horizontal ? FillOrigin::Left : FillOrigin::Bottom;
    float w = box.width * amount, h = box.height * amount;
    switch (origin) {
    case FillOrigin::Left: return {box.x, box.y, w, box.height};
    // A box at x 100 that is 200 wide, filled to 0.25, gives a piece 50 wide starting at x 250.
    case FillOrigin::Right: return {box.Right() - w, box.y, w, box.height};
    case FillOrigin::Top: return {box.x, box.y, box.width, h};
    case FillOrigin::Bottom: break;
    }
    return {box.x, box.Bottom() - h, box.width, h};
}

// Screen angle (radians, y down, so growing angles turn clockwise on screen) of an origin edge's middle.
float RadialStart(FillOrigin origin) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (origin) {
    case FillOrigin::Top: return -pi / 2;
    case FillOrigin::Right: return 0;
    case FillOrigin::Bottom: return pi / 2;
    case FillOrigin::Left: break;
    }
    return pi;
}

} // namespace

void UIImage::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void UIImage::Paint(const GraphicPaint& paint) {
    if (_fillAmount <= 0) return;
    ScreenQuad quad = paint.Space.QuadOf(GetRectTransform());
    if (quad.Box.IsEmpty()) return;
    Color color = DrawnColor(paint.GroupAlpha);
    if (!_sprite.empty() && paint.Sprites) return PaintSprite(paint, quad, color);
    if (!_sprite.empty() && !_reportedNoSprites) {
        _reportedNoSprites = true;
        Log::ErrorF("Image '{0}' shows sprite '{1}' but the frame has no sprite cache", GetGameObject().Name(),
                    _sprite);
    }
    // A full radial fill goes to PaintPanel instead, which keeps the rounded corners, outline and
    // shadow that the sweep does not draw.
    if (_fillAmount < 1 && _fillMethod == FillMethod::Radial360) return PaintRadialPanel(paint, quad, color);
    PaintPanel(paint, quad, color);
}

void UIImage::PaintSprite(const GraphicPaint& paint, const ScreenQuad& quad, Color color) {
    PixelSize drawSize{static_cast<int>(std::lround(quad.Box.width)), static_cast<int>(std::lround(quad.Box.height))};
    const Texture& texture = paint.Sprites->GetForDrawSize(_sprite, drawSize, _drawSizes.Changing(drawSize));
    if (_fillAmount < 1) {
        paint.Painter.DrawTextureFilled(texture, quad.Box, {_fillMethod, _fillOrigin, _fillAmount, _fillClockwise},
                                        color);
        return;
    }
    TextureDrawOptions options;
    options.RotationDegrees = quad.RotationDegrees;
    options.Pivot = quad.Pivot;
    options.FlipY = quad.Mirrored;
    options.Tint = color;
    paint.Painter.DrawTexture(texture, quad.Box, options);
}

void UIImage::PaintPanel(const GraphicPaint& paint, const ScreenQuad& quad, Color color) {
    Renderer2D& painter = paint.Painter;
    const Rect& box = quad.Box;
    float radius = _cornerRadius * quad.PixelsPerUnit;
    bool partial = _fillAmount < 1;
    // The clip lies within the box, so while partly filled the strip of shadow below the box is
    // cut off too. It must be matched by the PopClip at the end.
    if (partial) painter.PushClip(LinearFillPart(box, _fillMethod, _fillOrigin, _fillAmount));
    // Drawn before the panel so that the panel covers it; a panel at alpha 0.5 casts a shadow at
    // 0.3 * 0.5 = 0.15.
    if (_shadow) {
        Color shadow = ShadowColor;
        shadow.a *= color.a;
        painter.FillRoundedRect({box.x, box.y + ShadowOffset * quad.PixelsPerUnit, box.width, box.height}, radius,
                                shadow);
    }
    painter.FillRoundedRect(box, radius, color);
    if (_outlineColor.a > 0 && _outlineThickness > 0) {
        Color outline = _outlineColor;
        // The outline has its own colour, so it takes only the group's alpha and the state tint's
        // alpha, not the image's colour.
        outline.a *= paint.GroupAlpha * StateTint().a;
        painter.OutlineRoundedRect(box, radius, _outlineThickness * quad.PixelsPerUnit, outline);
    }
    if (partial) painter.PopClip();
}

// A sweep with no picture to cut: a band from the centre out past the corners, bent through the
// swept angle and cut to the rectangle (square corners while partly filled).
void UIImage::PaintRadialPanel(const GraphicPaint& paint, const ScreenQuad& quad, Color color) {
    const Rect& box = quad.Box;
    Vector2 centre = box.Center();
    // Half the diagonal is the distance from the centre to a corner: 50 for a box of 60 by 80.
    float reach = std::sqrt(box.width * box.width + box.height * box.height) / 2;
    float start = RadialStart(_fillOrigin);
    // With y down, growing angles turn clockwise on screen, hence the positive sign for a
    // clockwise fill.
    float sweep = _fillAmount * 2 * std::numbers::pi_v<float> * (_fillClockwise ? 1.0f : -1.0f);
    // Line ends are square to their segment, so the first and last segments are kept tiny to
    // make the sweep's edges run straight through the centre.
    constexpr float edge = 1e-3f;
    float middleSweep = sweep - std::copysign(2 * edge, sweep);
    // Steps span at most 5 degrees (pi / 36). A quarter fill takes 18 steps, giving 19 middle
    // angles plus the two ends; the minimum of one keeps the division below valid.
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(middleSweep) / (std::numbers::pi_v<float> / 36))));
    std::vector<float> angles{start};
    for (int i = 0; i <= steps; ++i)
        angles.push_back(start + std::copysign(edge, sweep) +
                         middleSweep * static_cast<float>(i) / static_cast<float>(steps));
    angles.push_back(start + sweep);
    // A line at half the band's width from the centre covers everything from the centre outwards.
    // With reach 50 it runs at radius 25.5 and is 51 wide, one pixel past the corners.
    float bandMiddle = (reach + 1) / 2;
    std::vector<Vector2> arc;
    arc.reserve(angles.size());
    for (float angle : angles) arc.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * bandMiddle);
    // The band reaches beyond the rectangle's sides, so the clip is what gives the sweep its
    // rectangular outline.
    paint.Painter.PushClip(box);
    paint.Painter.DrawLineStrip(arc, reach + 1, color);
    paint.Painter.PopClip();
}

} // namespace engine
