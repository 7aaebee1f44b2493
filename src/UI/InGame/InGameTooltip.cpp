/*
 * Writes the panel's title and description, starting from the default text, and sends each change
 * through SetupDescription, which sets both texts before the layout is rebuilt to fit them.
 */
#include "UI/InGame/InGameTooltip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void InGameTooltip::SetTexts(engine::Text* title, engine::Text* description) {
    _title = title ? title->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _description = description ? description->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

// The default is written once at creation, so the labels must have been given by then to receive
// it.
void InGameTooltip::OnCreate() { SetDefaultText(); }

void InGameTooltip::SetDefaultText() { SetupDescription("", DefaultDescription); }

void InGameTooltip::SetupDescription(const std::string& title, const std::string& description) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _description.Get()) text->SetText(description);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(GetGameObject()));
}
