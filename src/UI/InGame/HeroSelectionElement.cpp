/*
 * Fills one entry of the hero selection and switches its mark on and off, reaching its parts
 * through weak handles so that one that is null or already gone is skipped. The hero's tag is kept
 * as a bare pointer, which the menu compares by identity to find the chosen entry.
 */
#include "UI/InGame/HeroSelectionElement.h"

#include "UI/Buttons/CustomButtonAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

void HeroSelectionElement::SetReferences(engine::UIImage* icon, engine::Text* name, engine::GameObject* selectedIcon) {
    _icon = icon ? icon->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
    _name = name ? name->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _selectedIcon = selectedIcon ? selectedIcon->GetWeak() : engine::Weak<engine::GameObject>{};
}

void HeroSelectionElement::OnCreate() {
    if (auto* button = GetGameObject().GetComponent<::CustomButtonAnimation>())
        _buttonAnimation = button->GetWeakAs<::CustomButtonAnimation>();
}

void HeroSelectionElement::Setup(const std::string& icon, const std::string& name, const CategoryElementTag* tag) {
    if (engine::UIImage* image = _icon.Get()) image->SetSprite(icon);
    if (engine::Text* label = _name.Get()) label->SetText(name);
    // Stored even when the icon or the label is gone, since selection matches on the tag alone.
    _tag = tag;
}

void HeroSelectionElement::SelectElement() { SetMarkShown(true); }

void HeroSelectionElement::DeselectElement() { SetMarkShown(false); }

void HeroSelectionElement::SetMarkShown(bool shown) {
    if (engine::GameObject* mark = _selectedIcon.Get()) mark->SetActive(shown);
}
