/*
 * Turns a percentage into a rectangle's right-top offset and a text label, skipping either one
 * when its object is gone.
 */
#include "UI/LoadingBar.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

void LoadingBar::SetReferences(engine::RectTransform& loadingBar, engine::Text* text) {
    _loadingBar = loadingBar.GetWeakAs<engine::RectTransform>();
    _text = text ? text->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>();
}

void LoadingBar::OnCreate() { SetLoadingBarPercent(0); }

void LoadingBar::SetLoadingBarPercent(float value) {
    const float t = value < 0 ? 0 : std::min(value, 100.0f) / 100.0f;
    // With the defaults 1200 and 6, 50 percent gives t = 0.5 and the offset (-603, -6).
    if (auto* bar = _loadingBar.Get()) bar->SetOffsetMax({-(_maxSize + (_minSize - _maxSize) * t), -_minSize});
    if (auto* text = _text.Get()) text->SetText(fmt::format("{:.2f} %", value));
}
