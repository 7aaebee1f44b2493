#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace UI {

/// A stat row that starts transparent and fades in when a binding shows it, later rows taking
/// longer so a list appears one row after another.
class UpgradeStatElementController : public engine::Component {
public:
    /// Fades the row in over `order` x 0.5 s; order 0 shows it at once.
    void Show(int order);
    /// Stops the fade where it is.
    void Hide();

protected:
    /// Takes the canvas group on its own object and makes the row transparent.
    void OnCreate() override;

private:
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    engine::Tween _currentTween;
};

} // namespace UI
