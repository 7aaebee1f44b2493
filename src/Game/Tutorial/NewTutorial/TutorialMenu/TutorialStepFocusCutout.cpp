/*
 * Leads the player to a menu element with the spotlight and the hand. The start hands the
 * spotlight a tap callback, works out the element's place once and moves both helpers there; the
 * tap then comes back through the virtual OnClickAction, which clears them if asked and ends the
 * step. Either helper may be missing: the other is still placed, but without the spotlight no tap
 * can arrive.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutout.h"

#include "UI/FocusCutout.h"
#include "UI/HandController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tutorial {

namespace {

/// The spotlight closes to this around a menu element.
constexpr float MenuFocusRadius = 0.04f;

// An empty weak reference comes back both when the step has no scene and when the scene holds no
// such object.
template <class T> engine::Weak<T> FindInScene(const engine::Component& step) {
    engine::Scene* scene = step.GetScene();
    T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
    return found ? found->template GetWeakAs<T>() : engine::Weak<T>{};
}

} // namespace

void TutorialStepFocusCutout::LookUpReferences() {
    _focusCutout = FindInScene<FocusCutout>(*this);
    _handController = FindInScene<HandController>(*this);
    if (!_focusCutout)
        engine::Log::ErrorF("Tutorial step '{}' finds no spotlight (FocusCutout) in its scene", GetGameObject().Name());
    if (!_handController)
        engine::Log::ErrorF("Tutorial step '{}' finds no pointing hand (HandController) in its scene",
                            GetGameObject().Name());
}

void TutorialStepFocusCutout::StartTutorialStep() {
    FocusCutout* cutout = _focusCutout.Get();
    if (cutout) {
        // The callback stays with the spotlight and may outlast this step, so it holds a weak
        // reference and does nothing once the step is gone.
        engine::Weak<TutorialStepFocusCutout> self = GetWeakAs<TutorialStepFocusCutout>();
        cutout->SetClickAction([self] {
            if (TutorialStepFocusCutout* step = self.Get()) step->OnClickAction();
        });
    }
    const engine::Vector2 place = PinToCentre();
    if (HandController* hand = _handController.Get()) {
        hand->UpdatePosition(place);
        hand->Show();
    }
    if (cutout) {
        cutout->UpdatePosition(place);
        cutout->Focus(MenuFocusRadius);
    }
}

engine::Vector2 TutorialStepFocusCutout::PinToCentre() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::ErrorF("Tutorial step '{}' is not on an interface element; the spotlight goes to the centre",
                            GetGameObject().Name());
        return {};
    }
    // Take in any pending layout move first, so the remembered place is the one on screen.
    rect->SyncTransform();
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector2 world = transform.Position();
    // Anchored positions are measured from the anchors, so changing these alters the number and
    // can shift the element; the saved world position is written back afterwards. For example, in
    // a parent 800 wide, an element 100 right of the centre reads 500 from a left-edge anchor and
    // 100 from the centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPosition(world);
    return rect->AnchoredPosition();
}

void TutorialStepFocusCutout::OnClickAction() {
    if (_hideFocusOnEnd) ClearFocus();
    EndTutorialStep();
}

void TutorialStepFocusCutout::ClearFocus() {
    if (FocusCutout* cutout = _focusCutout.Get()) cutout->Unfocus();
    if (HandController* hand = _handController.Get()) hand->Hide();
}

} // namespace Tutorial
