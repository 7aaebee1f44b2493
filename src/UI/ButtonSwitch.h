#pragma once

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Button;
class UIImage;
} // namespace engine

/// An on/off slider switch, on the knob (which carries a button and an image): a click flips it,
/// sliding the knob and blending the knob's and track's colours on real time, so it also works
/// on a paused screen.
class ButtonSwitch : public engine::Component {
public:
    /// Raised with the new state after every refresh, Init's included.
    engine::Event<bool> OnSwitch;

    /// Scene data.
    struct Look {
        float OffPosition = 0;
        float OnPosition = 0;
        engine::Color ButtonOffColor = engine::Color::White();
        engine::Color ButtonOnColor;
        engine::Color SliderOffColor;
        engine::Color SliderOnColor;
        double Duration = 0.5;
    };
    void SetLook(const Look& look) { _look = look; }
    /// The track's image (may be null).
    void SetSlider(engine::UIImage* slider);

    /// Shows `isOn` at once, with no animation.
    void Init(bool isOn);
    bool IsOn() const { return _isOn; }

protected:
    /// Takes the knob's button and flips the switch on its clicks.
    void OnCreate() override;

private:
    void Refresh(double duration);
    /// Blends from the image's colour now to `target`. Earlier blends are left running: a quick
    /// second click starts new tweens beside them.
    void BlendColor(engine::UIImage& image, engine::Color target, double duration);

    engine::Weak<engine::UIImage> _slider;
    Look _look;
    engine::Weak<engine::Button> _button;
    bool _isOn = false;
};
