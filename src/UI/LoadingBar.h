#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// A loading bar that grows by moving its rectangle's right edge inside its holder, with an
/// optional "n.nn %" label.
class LoadingBar : public engine::Component {
public:
    /// The bar's rectangle and the label (null for none); set by its builder in `src/Scenes/`.
    void SetReferences(engine::RectTransform& loadingBar, engine::Text* text);
    /// Size of the main holder: how far inside the holder's right edge the bar ends at 0 percent.
    void SetMaxSize(float maxSize) { _maxSize = maxSize; }
    /// How far inside the holder's edges the bar ends at 100 percent (right) and always (top).
    void SetMinSize(float minSize) { _minSize = minSize; }

    /// `value` in percent (below 0 counts as 0, above 100 as 100): the bar's right-top offset becomes
    /// (-(max + (min - max) × t), -min) with t = value / 100; the label shows the value with two
    /// decimals + " %".
    void SetLoadingBarPercent(float value);

protected:
    /// Starts at 0 percent.
    void OnCreate() override;

private:
    engine::Weak<engine::RectTransform> _loadingBar;
    engine::Weak<engine::Text> _text;
    float _maxSize = 1200;
    float _minSize = 6;
};
