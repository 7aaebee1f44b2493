/*
 * Draws a string in its rectangle's screen box, turning the canvas-unit settings into a
 * pixel-sized text style on each paint.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer2D.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/GraphicPaint.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Paint(const GraphicPaint& paint) {
    if (_text.empty() || _visibleCharacters == 0) return;
    ScreenQuad quad = paint.Space.QuadOf(GetRectTransform());
    TextStyle style;
    style.Face = _bold ? FontFace::Bold : FontFace::Regular;
    style.Size = _fontSize * quad.PixelsPerUnit;
    style.TextColor = DrawnColor(paint.GroupAlpha);
    style.Horizontal = _horizontal;
    style.Vertical = _vertical;
    style.Wrap = _wrap;
    style.VisibleCharacters = _visibleCharacters;
    // A font size of 32 at 0.02 pixels per unit gives 0.64 pixels, so nothing is drawn.
    if (style.Size < 1 || style.TextColor.a <= 0) return;
    paint.Painter.DrawText(_text, quad.Box, style);
}

} // namespace engine
