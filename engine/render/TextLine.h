#pragma once

#include <string>

namespace engine {

/// One line of a laid-out text.
struct TextLine {
    std::string Text;
    /// Index, in code points of the whole text, of this line's first character.
    int FirstCharacter = 0;
    /// Code points on this line.
    int CharacterCount = 0;
    /// Pixels.
    float Width = 0;
};

} // namespace engine
