#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

/// One reward row of the end page. Its first child is the part that rises into place while the
/// whole row fades in; the entrance runs on unscaled time, since the match's time has stopped by
/// the time the end page shows.
class EndScreenReward : public engine::Component {
public:
    /// How far below its rest position the rising part starts, in canvas units.
    static constexpr float RiseDistance = 20;
    /// Seconds the entrance lasts, after its delay.
    static constexpr double EntranceSeconds = 0.5;

    /// Scene data: the text that shows the amount.
    void SetAmountText(engine::Text* amount);

    /// The row's text becomes "+" followed by `amount`.
    void Setup(int amount);
    /// Hides the row at once (transparent, its first child lowered) and brings it in after `delay`
    /// seconds of unscaled time.
    void Show(double delay);

protected:
    /// Takes the canvas group on its own object (an error when there is none).
    void OnCreate() override;

private:
    void ApplyEntrance(float progress);

    engine::Weak<engine::Text> _amount;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    engine::Tween _entrance;
};
