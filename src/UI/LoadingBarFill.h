#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
class UIImage;
} // namespace engine

/// A loading bar drawn as an image cut by its fill amount, with an optional "LOADING n %" label.
class LoadingBarFill : public engine::Component {
public:
    /// The bar image and the label (null for none); set by its builder in `src/Scenes/`.
    void SetReferences(engine::UIImage& loadingBar, engine::Text* text);

    /// `value` in percent: the fill amount becomes clamp(value / 100, 0, 1) and the label
    /// "LOADING " + value with no decimals + " %" (the unclamped value, so 150 prints 150).
    void SetLoadingBarFill(float value);

protected:
    /// Starts empty.
    void OnCreate() override;

private:
    engine::Weak<engine::UIImage> _loadingBar;
    engine::Weak<engine::Text> _text;
};
