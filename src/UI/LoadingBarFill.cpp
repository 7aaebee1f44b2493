/*
 * Maps a percentage to an image's fill amount and a whole-number label, skipping either one when
 * its object is gone.
 */
#include "UI/LoadingBarFill.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

#include <algorithm>

void LoadingBarFill::SetReferences(engine::UIImage& loadingBar, engine::Text* text) {
    _loadingBar = loadingBar.GetWeakAs<engine::UIImage>();
    _text = text ? text->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>();
}

void LoadingBarFill::OnCreate() { SetLoadingBarFill(0); }

void LoadingBarFill::SetLoadingBarFill(float value) {
    // The scale changes before the clamp: 45 gives 0.45, and 150 gives 1.
    if (auto* bar = _loadingBar.Get()) bar->SetFillAmount(std::clamp(value / 100.0f, 0.0f, 1.0f));
    if (auto* text = _text.Get()) text->SetText(fmt::format("LOADING {:.0f} %", value));
}
