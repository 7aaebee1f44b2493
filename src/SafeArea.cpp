/*
 * Turns the screen's safe rectangle into fractional anchors for a panel. Creation looks up the
 * panel and fits it at once; updates then poll on a timer, and the anchors are set again only when
 * the area differs from the last one recorded.
 */
#include "SafeArea.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr double RefreshInterval = 0.5;

} // namespace

void SafeArea::OnCreate() {
    _panel = engine::RectTransform::Of(GetGameObject()).GetWeakAs<engine::RectTransform>();
    Refresh();
}

void SafeArea::Update() {
    _timer += GetTime().DeltaTime;
    if (_timer > RefreshInterval) {
        Refresh();
        _timer = 0;
    }
}

engine::Rect SafeArea::GetSafeArea() const {
    const engine::Screen& screen = EngineRef().GetScreen();
    // The screen's rectangle is measured from the top; anchors grow upwards from the bottom.
    const engine::Rect fromTop = screen.SafeRect();
    // On a screen 2000 high, a safe area at y 100 with height 1850 leaves 2000 - 100 - 1850 = 50
    // below it.
    const float fromBottom = static_cast<float>(screen.Size.height) - fromTop.y - fromTop.height;
    return {fromTop.x, fromBottom, fromTop.width, fromTop.height};
}

void SafeArea::Refresh() {
    const engine::Rect area = GetSafeArea();
    if (area != _lastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(engine::Rect area) {
    // Recorded before the checks, so an unusable screen size is logged once per changed area, not
    // at every refresh.
    _lastSafeArea = area;
    const engine::PixelSize size = EngineRef().GetScreen().Size;
    engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    if (size.width <= 0 || size.height <= 0) {
        engine::Log::ErrorF("{0} cannot fit a screen of {1}x{2} pixels", GetGameObject().Name(), size.width,
                            size.height);
        return;
    }
    const float width = static_cast<float>(size.width);
    const float height = static_cast<float>(size.height);
    // A side that is switched off stays at the screen's edge, 0 or 1; a bottom gap of 50 in 2000
    // gives 0.025.
    panel->SetAnchors({UseLeft ? area.x / width : 0, UseBottom ? area.y / height : 0},
                      {UseRight ? (area.x + area.width) / width : 1, UseTop ? (area.y + area.height) / height : 1});
}
