#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/TextLine.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A text broken into lines: at every '\n', and, when a width is given, at the last space that
/// lets a line fit. The space a line breaks at belongs to no line but still counts as a character.
class TextLayout {
public:
    /// `maxWidth` <= 0 breaks only at '\n'. A word wider than `maxWidth` gets a line of its own.
    static TextLayout Build(const Font& font, std::string_view text, float maxWidth, float lineSpacing = 1);

    const std::vector<TextLine>& Lines() const { return _lines; }
    /// Pixels from one line's top to the next.
    float LineHeight() const { return _lineHeight; }
    /// The widest line's width and the block's height (line count × line height).
    Vector2 Size() const;

    /// Code points in a UTF-8 text.
    static int CountCharacters(std::string_view utf8);
    /// The first `characters` code points of a UTF-8 text (all of it if it has fewer).
    static std::string_view Prefix(std::string_view utf8, int characters);

private:
    void AddParagraph(const Font& font, std::string_view paragraph, int firstCharacter, float maxWidth);
    void AddLine(const Font& font, std::string text, int firstCharacter);

    std::vector<TextLine> _lines;
    float _lineHeight = 0;
};

} // namespace engine
