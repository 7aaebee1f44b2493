#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
class UIImage;
} // namespace engine

namespace UI {

/// One stat row of a list (text, icon, background) that fades in while rising into place.
class StatElement : public engine::Component {
public:
    /// Template data: the row's text and icon.
    void SetParts(engine::Text* text, engine::UIImage* icon);

    /// Writes the row's text and icon sprite.
    void Setup(const std::string& text, const std::string& sprite);
    /// Shows the row's content on an opaque background.
    void Activate();
    /// Hides the row's content; the background stays at half alpha as an empty slot.
    void Deactivate();
    /// After `delay` x 0.5 s, fades the content in over 0.3 s while it rises 10 units into place.
    void ShowStat(float delay);
    /// Stops the animation and removes the row.
    void HideStat();

protected:
    /// Takes the first canvas group on its object or below and the image on its own object.
    void OnCreate() override;

private:
    void SetBackgroundAlpha(float alpha);
    void SetContentActive(bool active);

    engine::Weak<engine::Text> _text;
    engine::Weak<engine::UIImage> _icon;
    engine::Weak<engine::UIImage> _background;
    engine::Tween _currentTween;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
};

} // namespace UI
