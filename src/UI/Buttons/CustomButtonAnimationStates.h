#pragma once

#include "UI/Buttons/CustomButtonAnimation.h"

#include <string>

namespace engine {
class UIImage;
}

/// An animated button with an enabled and a disabled look, shown by the image on its object's first
/// child. Disabling stops it catching the pointer; it leaves the press and cooldown alone, so a
/// button disabled during its cooldown still clicks when the cooldown ends.
class CustomButtonAnimationStates : public CustomButtonAnimation {
public:
    /// The sprites of the two looks (names in the sprite folder).
    void SetSprites(std::string enabledSprite, std::string disabledSprite);

    /// Neither image catches the pointer any longer; the child's image shows the disabled sprite.
    void DisableButton();
    /// Both images catch the pointer again; the child's image shows the enabled sprite.
    void EnableButton();

protected:
    /// The base's step, then takes the image of the first child.
    void OnCreate() override;

private:
    void ApplyLook(bool enabled);

    std::string _enabledSprite;
    std::string _disabledSprite;
    engine::Weak<engine::UIImage> _image;
};
