/*
 * Switches a contour image on and off together with the selected flag; writing the public flag
 * directly leaves the image as it was.
 */
#include "UI/ButtonContur.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

void ButtonContur::SetReferences(engine::UIImage* contur, engine::Text* name, engine::UIImage* icon) {
    // Passing null clears an earlier reference, and ShowContur then does nothing.
    _contur = contur ? contur->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
    _name = name ? name->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _icon = icon ? icon->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
}

void ButtonContur::SelectButton() {
    IsSelected = true;
    ShowContur(true);
}

void ButtonContur::DeselectButton() {
    IsSelected = false;
    ShowContur(false);
}

void ButtonContur::ShowContur(bool shown) {
    if (engine::UIImage* contur = _contur.Get()) contur->SetEnabled(shown);
}
