#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawSizeHistory.h"
#include "engine/render/FillMethod.h"
#include "engine/render/FillOrigin.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

struct ScreenQuad;

/// A picture in a UI rectangle: a sprite from assets/sprites stretched over it, or without a sprite
/// a plain rounded panel (ART's interface: radius 20, an optional outline and drop shadow), both
/// multiplied by the colour. A fill amount below 1 shows only part of it, growing horizontally,
/// vertically or as a clockwise (or anticlockwise) sweep from an origin edge.
/// (Named UIImage because engine::Image is the picture read back from a frame.)
class UIImage : public Graphic {
public:
    /// The sprite's name in the sprite folder (no extension); empty draws the plain panel.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }

    /// Corner radius of the plain panel in canvas units (clamped to half the shorter side).
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius < 0 ? 0 : radius; }
    /// The panel's border, drawn when its alpha is above 0 (default clear).
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    /// Border width in canvas units (default 3).
    float OutlineThickness() const { return _outlineThickness; }
    void SetOutlineThickness(float thickness) { _outlineThickness = thickness < 0 ? 0 : thickness; }
    /// A shadow 4 units below the panel at 30 % black (off by default).
    bool HasShadow() const { return _shadow; }
    void SetShadow(bool shadow) { _shadow = shadow; }

    /// 0 shows nothing, 1 (the default) everything; clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    /// Draws the sprite (turned and mirrored with its rectangle) or the panel (upright); partial
    /// fills are drawn upright. A sprite with no sprite cache in the frame logs one error and
    /// draws the panel instead.
    void Paint(const GraphicPaint& paint) override;

private:
    void PaintSprite(const GraphicPaint& paint, const ScreenQuad& quad, Color color);
    void PaintPanel(const GraphicPaint& paint, const ScreenQuad& quad, Color color);
    void PaintRadialPanel(const GraphicPaint& paint, const ScreenQuad& quad, Color color);

    std::string _sprite;
    DrawSizeHistory _drawSizes;
    float _cornerRadius = 20;
    Color _outlineColor = Color::Clear();
    float _outlineThickness = 3;
    bool _shadow = false;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    bool _reportedNoSprites = false;
};

} // namespace engine
