/*
 * Shows and hides a window by switching its own object on and off, and fills in its two texts.
 */
#include "UI/TooltipWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void TooltipWindow::SetReferences(engine::Button* close, engine::Text* title, engine::Text* description) {
    _close = close ? close->GetWeakAs<engine::Button>() : engine::Weak<engine::Button>{};
    _title = title ? title->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _description = description ? description->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void TooltipWindow::OnCreate() {
    // Runs before the close button is looked up, so the window is hidden even without one.
    Hide();
    if (engine::Button* close = _close.Get()) close->AddListener([this] { Hide(); });
}

void TooltipWindow::Setup(const std::string& title, const std::string& description, float /*pos*/) {
    Show();
    // Each text is written on its own; a missing title label does not keep the description from
    // showing.
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _description.Get()) text->SetText(description);
}

void TooltipWindow::Show() { GetGameObject().SetActive(true); }

void TooltipWindow::Hide() { GetGameObject().SetActive(false); }
