#pragma once

#include "engine/render/HorizontalAlignment.h"
#include "engine/render/VerticalAlignment.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// A UTF-8 text laid out in its object's rectangle (DejaVu Sans, or Bold), upright.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Em size in canvas units (default 32), scaled with the canvas like everything else.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size < 0 ? 0 : size; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    void SetHorizontalAlignment(HorizontalAlignment alignment) { _horizontal = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    void SetVerticalAlignment(VerticalAlignment alignment) { _vertical = alignment; }
    /// Breaks lines at spaces to fit the rectangle's width (on by default).
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    /// Shows only the first N characters (code points), each where the whole text puts it, for a
    /// typing effect; negative (the default) shows all.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    /// Draws the text upright in the rectangle's screen box; an empty text draws nothing.
    void Paint(const GraphicPaint& paint) override;

private:
    std::string _text;
    float _fontSize = 32;
    bool _bold = false;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    bool _wrap = true;
    int _visibleCharacters = -1;
};

} // namespace engine
