/*
 * Shows the remaining visits once, at start, as a coloured label and an enabled or disabled
 * button. Initialize must come before OnStart; without it an error is logged and both keep their
 * scene state.
 */
#include "UI/UIVisitButtonController.h"

#include "Game/VisitingSystem/VisitingSavedData.h"
#include "UI/Buttons/CustomButtonAnimation.h"

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

void UIVisitButtonController::SetVisitsLeftText(engine::Text* visitsLeftText) {
    _visitsLeftText = visitsLeftText ? visitsLeftText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

std::string UIVisitButtonController::VisitsLeftText(int visitsLeft) { return fmt::format("{0} left", visitsLeft); }

void UIVisitButtonController::OnStart() {
    if (auto* button = GetGameObject().GetComponent<CustomButtonAnimation>())
        _button = button->GetWeakAs<CustomButtonAnimation>();
    if (!_visitingSavedData) {
        engine::Log::ErrorF("The visit button on '{0}' has no visiting allowance to show", GetGameObject().Name());
        return;
    }
    // Read a single time: a later change of VisitsLeft does not reach the label or the button.
    const int visitsLeft = _visitingSavedData->VisitsLeft;
    // Any count but 0 is usable, even a negative one that only a hand-edited save can hold.
    const bool usable = visitsLeft != 0;
    if (CustomButtonAnimation* button = _button.Get()) button->SetEnabled(usable);
    if (engine::Text* text = _visitsLeftText.Get()) {
        // 3 gives a green "3 left", 0 a red "0 left" with the button disabled.
        text->SetColor(usable ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
        text->SetText(VisitsLeftText(visitsLeft));
    }
}
