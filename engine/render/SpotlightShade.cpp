#include "engine/render/SpotlightShade.h"

#include "engine/render/Camera.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

void SpotlightShade::Draw(RenderContext& context) {
    auto* properties = GetGameObject().GetComponent<MaterialProperties>();
    const Color shade = properties ? properties->GetColor(ColorProperty, DefaultShade) : DefaultShade;
    const float worldRadius = properties ? properties->GetFloat(RadiusProperty, 0) : 0;
    const auto screenWidth = static_cast<float>(context.ScreenInfo.Size.width);
    const auto screenHeight = static_cast<float>(context.ScreenInfo.Size.height);
    Renderer2D& painter = context.Painter;
    if (!context.ActiveCamera || worldRadius <= 0) {
        painter.FillRect({0, 0, screenWidth, screenHeight}, shade);
        return;
    }
    const float radius = worldRadius * context.ActiveCamera->PixelsPerUnit(context.ScreenInfo);
    const Vector2 centre =
        context.ActiveCamera->WorldToScreenPoint(GetGameObject().GetTransform().Position(), context.ScreenInfo);
    DrawShadeWithHole(painter, {screenWidth, screenHeight}, centre, radius, shade);
}

void SpotlightShade::DrawShadeWithHole(Renderer2D& painter, Vector2 screenSize, Vector2 centre, float radius,
                                       Color shade) {
    const float screenWidth = screenSize.x, screenHeight = screenSize.y;
    // The shade is translucent, so its pieces must not overlap: four bands around the circle's
    // whole-pixel bounding square, and inside the square a ring cut to it, whose inner edge is the
    // circle and whose outer edge lies beyond the square's corners.
    const float left = std::floor(centre.x - radius), top = std::floor(centre.y - radius);
    const float right = std::ceil(centre.x + radius), bottom = std::ceil(centre.y + radius);
    painter.FillRect({0, 0, screenWidth, top}, shade);
    painter.FillRect({0, bottom, screenWidth, screenHeight - bottom}, shade);
    painter.FillRect({0, top, left, bottom - top}, shade);
    painter.FillRect({right, top, screenWidth - right, bottom - top}, shade);
    const float outer = (radius + 1) * 1.4143f + 2;
    painter.PushClip({left, top, right - left, bottom - top});
    painter.DrawRing(centre, outer, outer - radius, shade);
    painter.PopClip();
}

} // namespace engine
