/*
 * Swaps a button between two looks by changing the child's sprite and both images' pointer
 * catching in one place. The sprite names are only stored when set, so a new pair shows at the
 * next enable or disable.
 */
#include "UI/Buttons/CustomButtonAnimationStates.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

void CustomButtonAnimationStates::SetSprites(std::string enabledSprite, std::string disabledSprite) {
    _enabledSprite = std::move(enabledSprite);
    _disabledSprite = std::move(disabledSprite);
}

void CustomButtonAnimationStates::OnCreate() {
    // The base step must run, since it finds the catcher image that ApplyLook switches; skipping
    // it would also lose the animator.
    CustomButtonAnimation::OnCreate();
    engine::GameObject& object = GetGameObject();
    engine::UIImage* image = object.ChildCount() > 0 ? object.Child(0).GetComponent<engine::UIImage>() : nullptr;
    if (image) _image = image->GetWeakAs<engine::UIImage>();
    else engine::Log::ErrorF("Button '{}' has no image on its first child to show its state", object.Name());
}

void CustomButtonAnimationStates::DisableButton() { ApplyLook(false); }

void CustomButtonAnimationStates::EnableButton() { ApplyLook(true); }

void CustomButtonAnimationStates::ApplyLook(bool enabled) {
    if (auto* catcher = InteractibleImage()) catcher->SetRaycastTarget(enabled);
    if (auto* image = _image.Get()) {
        image->SetRaycastTarget(enabled);
        image->SetSprite(enabled ? _enabledSprite : _disabledSprite);
    }
}
