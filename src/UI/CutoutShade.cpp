/*
 * Draws a dark screen with a round hole, sized by a material float that is read afresh at each
 * use. The same float decides whether taps are blocked, so drawing and blocking switch at the same
 * threshold.
 */
#include "UI/CutoutShade.h"

#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpotlightShade.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/GraphicPaint.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

void CutoutShade::SetHole(engine::RectTransform* hole) {
    _hole = hole ? hole->GetWeakAs<engine::RectTransform>() : engine::Weak<engine::RectTransform>{};
}

float CutoutShade::Radius() const {
    const auto* material = GetGameObject().GetComponent<engine::MaterialProperties>();
    return material ? material->GetFloat(RadiusProperty, 1) : 1;
}

void CutoutShade::OnCreate() {
    engine::Graphic::OnCreate();
    LateUpdate();
}

void CutoutShade::LateUpdate() { SetRaycastTarget(_blocksTaps && !IsOpen()); }

void CutoutShade::Paint(const engine::GraphicPaint& paint) {
    const float radius = Radius();
    if (radius >= 1) return;
    const engine::Screen& screen = paint.Space.ScreenInfo();
    const engine::Vector2 size{static_cast<float>(screen.Size.width), static_cast<float>(screen.Size.height)};
    const engine::Color shade = DrawnColor(paint.GroupAlpha);
    const engine::RectTransform* hole = _hole.Get();
    if (!hole) {
        paint.Painter.FillRect({0, 0, size.x, size.y}, shade);
        return;
    }
    // The local origin is the rectangle's pivot; the painter works in screen pixels, so the point
    // goes through canvas space first.
    const engine::Vector2 centre = paint.Space.CanvasToScreen(hole->LocalToCanvasPoint({0, 0}));
    engine::SpotlightShade::DrawShadeWithHole(paint.Painter, size, centre, HoleRadiusPixels(radius, size), shade);
}

float CutoutShade::HoleRadiusPixels(float radius, engine::Vector2 screenSize) {
    // A power below 1 enlarges small radii: at 0.025 on 720 × 1280 it gives about 77 pixels where
    // a straight scale would give 37. Negative values are raised to 0 because a fractional power
    // of a negative number is not a number.
    return std::hypot(screenSize.x, screenSize.y) * std::pow(std::max(radius, 0.0f), RadiusCurve);
}
