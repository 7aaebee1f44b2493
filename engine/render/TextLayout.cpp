/*
 * Splits text at line breaks, then fills lines with words until the next word would pass the
 * width. Build walks the paragraphs, AddParagraph the words, and AddLine measures and stores the
 * result. Positions count code points of the whole text, including the spaces and line breaks that
 * belong to no line, so a line's FirstCharacter stays true to the source.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so skipping them leaves one
// byte per code point.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

int TextLayout::CountCharacters(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string_view TextLayout::Prefix(std::string_view utf8, int characters) {
    if (characters <= 0) return utf8.substr(0, 0);
    int seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (IsContinuationByte(utf8[i])) continue;
        // Cuts at the first byte of the character after the last one wanted, so the last one keeps
        // all its bytes.
        if (seen == characters) return utf8.substr(0, i);
        ++seen;
    }
    return utf8;
}

TextLayout TextLayout::Build(const Font& font, std::string_view text, float maxWidth, float lineSpacing) {
    TextLayout layout;
    layout._lineHeight = font.LineHeight() * lineSpacing;
    int firstCharacter = 0;
    while (true) {
        std::size_t end = text.find('\n');
        std::string_view paragraph = text.substr(0, end);
        layout.AddParagraph(font, paragraph, firstCharacter, maxWidth);
        if (end == std::string_view::npos) break;
        // The 1 counts the line break: with "ab" and "cd" on two lines, the second starts at
        // character 3.
        firstCharacter += CountCharacters(paragraph) + 1;
        text.remove_prefix(end + 1);
    }
    return layout;
}

void TextLayout::AddParagraph(const Font& font, std::string_view paragraph, int firstCharacter, float maxWidth) {
    if (maxWidth <= 0 || font.Measure(paragraph).x <= maxWidth) {
        AddLine(font, std::string(paragraph), firstCharacter);
        return;
    }
    std::string line;
    int lineStart = firstCharacter;
    int cursor = firstCharacter;
    while (true) {
        std::size_t space = paragraph.find(' ');
        std::string_view word = paragraph.substr(0, space);
        // Compares positions instead of testing for an empty line, because a leading space gives
        // an empty first word and must still be kept.
        std::string candidate = cursor == lineStart ? std::string(word) : line + " " + std::string(word);
        // A line's first word is taken whatever its width. With room for "aa bb" but not "aa bb
        // cc", the line "aa bb" is stored from 0 and "cc" starts at 6.
        if (cursor != lineStart && font.Measure(candidate).x > maxWidth) {
            AddLine(font, std::move(line), lineStart);
            lineStart = cursor;
            candidate = std::string(word);
        }
        line = std::move(candidate);
        cursor += CountCharacters(word) + 1;
        if (space == std::string_view::npos) break;
        paragraph.remove_prefix(space + 1);
    }
    AddLine(font, std::move(line), lineStart);
}

void TextLayout::AddLine(const Font& font, std::string text, int firstCharacter) {
    TextLine line;
    line.Width = text.empty() ? 0 : font.Measure(text).x;
    line.CharacterCount = CountCharacters(text);
    line.FirstCharacter = firstCharacter;
    line.Text = std::move(text);
    _lines.push_back(std::move(line));
}

Vector2 TextLayout::Size() const {
    float width = 0;
    for (const TextLine& line : _lines) width = std::max(width, line.Width);
    return {width, _lineHeight * static_cast<float>(_lines.size())};
}

} // namespace engine
