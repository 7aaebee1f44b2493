/*
 * Shows an icon and slides the button's image up or down as the tab is selected or unselected.
 * Both moves go through MoveButtonImageTo, which needs the button that OnCreate takes. Image and
 * button are weak handles, so a missing one turns the call into a no-op.
 */
#include "UI/Tab.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

namespace {

constexpr float SelectedHeight = 50;
constexpr double MoveDuration = 0.3;

} // namespace

void Tab::SetImage(engine::UIImage* image) {
    _image = image ? image->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
}

void Tab::OnCreate() {
    if (engine::Button* button = GetGameObject().GetComponent<engine::Button>()) {
        _button = button->GetWeakAs<engine::Button>();
    }
}

engine::Button* Tab::Button() const { return _button.Get(); }

void Tab::Setup(const std::string& icon) {
    if (engine::UIImage* image = _image.Get()) image->SetSprite(icon);
}

void Tab::Select() { MoveButtonImageTo(SelectedHeight); }

void Tab::Unselect() { MoveButtonImageTo(0); }

void Tab::MoveButtonImageTo(float localY) {
    engine::Button* button = _button.Get();
    engine::Graphic* target = button ? button->TargetGraphic() : nullptr;
    if (!target) return;
    engine::GameObject& moved = target->GetGameObject();
    // Ends the tweens on this object first; otherwise a drop to 0 and a raise to 50 would both
    // drive its y.
    EngineRef().Tweens().KillTarget(&moved);
    EngineRef().Tweens().LocalMoveY(moved, localY, MoveDuration);
}
