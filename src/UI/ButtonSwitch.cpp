/*
 * Flips a stored on/off state and shows it through tweens of colour and position. Clicks and Init
 * both end in Refresh, which differs only in duration: the look's own for a click, zero for Init.
 */
#include "UI/ButtonSwitch.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

void ButtonSwitch::SetSlider(engine::UIImage* slider) {
    _slider = slider ? slider->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
}

void ButtonSwitch::OnCreate() {
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    // Without a button on this object the switch ignores clicks, but Init still works.
    if (!button) return;
    _button = button->GetWeakAs<engine::Button>();
    button->AddListener([this] {
        _isOn = !_isOn;
        Refresh(_look.Duration);
    });
}

void ButtonSwitch::Init(bool isOn) {
    _isOn = isOn;
    Refresh(0);
}

void ButtonSwitch::Refresh(double duration) {
    if (engine::UIImage* knob = GetGameObject().GetComponent<engine::UIImage>()) {
        BlendColor(*knob, _isOn ? _look.ButtonOnColor : _look.ButtonOffColor, duration);
    }
    if (engine::UIImage* slider = _slider.Get()) {
        BlendColor(*slider, _isOn ? _look.SliderOnColor : _look.SliderOffColor, duration);
    }
    EngineRef()
        .Tweens()
        .LocalMoveX(GetGameObject(), _isOn ? _look.OnPosition : _look.OffPosition, duration)
        .SetUnscaled();
    // Raised as soon as the tweens are started, not when they finish; the state is already
    // updated, so a listener that calls IsOn sees the new value.
    OnSwitch.Invoke(_isOn);
}

void ButtonSwitch::BlendColor(engine::UIImage& image, engine::Color target, double duration) {
    const engine::Color start = image.GetColor();
    engine::Weak<engine::UIImage> blended = image.GetWeakAs<engine::UIImage>();
    EngineRef()
        .Tweens()
        .Number(0, 1, duration,
                [blended, start, target](float t) {
                    // The image is looked up again on every step because it can be destroyed while
                    // the blend runs.
                    engine::UIImage* live = blended.Get();
                    if (!live) return;
                    // Linear per channel, alpha included: from 0.2 to 0.8, t = 0.5 gives 0.5.
                    live->SetColor({start.r + (target.r - start.r) * t, start.g + (target.g - start.g) * t,
                                    start.b + (target.b - start.b) * t, start.a + (target.a - start.a) * t});
                })
        .SetUnscaled()
        .SetLink(*this);
}
