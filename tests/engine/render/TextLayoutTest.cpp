/*
 * Checks how text is cut into lines for a box of a given width, and how characters are counted and
 * cut in UTF-8 text. The fixture opens a font, and the box widths are measured with that same
 * font, so the cases do not depend on its exact glyph sizes. The counting cases at the end call
 * static functions and need no font.
 */
#include "engine/render/TextLayout.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/render/Font.h"
#include "engine/render/FontCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so the bodies can dereference the
    // font without a check of their own.
    void SetUp() override { ASSERT_NE(font, nullptr); }

    std::vector<std::string> Lines(std::string_view text, float maxWidth) {
        std::vector<std::string> lines;
        TextLayout layout = TextLayout::Build(*font, text, maxWidth);
        for (const TextLine& line : layout.Lines()) lines.push_back(line.Text);
        return lines;
    }

    // Declared before the font, so it is constructed first and destroyed last.
    SdlLibraries libraries;
    std::unique_ptr<Font> font = Font::Open(FontCache::DefaultRegularFile(), 20);
};

TEST_F(TextLayoutTest, BreaksAtNewlinesAndAtTheLastSpaceThatFits) {
    float wordWidth = font->Measure("aaaa").x;
    float twoWords = font->Measure("aaaa aaaa").x;
    // A width of 0 means no limit, not an empty box.
    EXPECT_EQ(Lines("aaaa aaaa aaaa", 0), (std::vector<std::string>{"aaaa aaaa aaaa"}));
    EXPECT_EQ(Lines("aaaa aaaa aaaa", twoWords), (std::vector<std::string>{"aaaa aaaa", "aaaa"}));
    // One unit too narrow for two words, so each word stands alone, and the space at a break
    // belongs to neither line.
    EXPECT_EQ(Lines("aaaa aaaa aaaa", twoWords - 1), (std::vector<std::string>{"aaaa", "aaaa", "aaaa"}));
    EXPECT_EQ(Lines("aaaaaaaaaaaa b", wordWidth), (std::vector<std::string>{"aaaaaaaaaaaa", "b"}))
        << "a word wider than the box keeps a line of its own";
    EXPECT_EQ(Lines("one\n\ntwo", 0), (std::vector<std::string>{"one", "", "two"}));
}

TEST_F(TextLayoutTest, LinesKnowWhichCharactersTheyHold) {
    float twoWords = font->Measure("ab cd").x;
    TextLayout layout = TextLayout::Build(*font, "ab cd ef\nghé", twoWords);
    const auto& lines = layout.Lines();
    ASSERT_EQ(lines.size(), 3u);
    struct Expected {
        int first, count;
    };
    // The space at index 5 and the newline at index 8 belong to no line, so the starts run 0, 6,
    // 9.
    const Expected expected[] = {{0, 5}, {6, 2}, {9, 3}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].FirstCharacter, expected[i].first) << lines[i].Text;
        EXPECT_EQ(lines[i].CharacterCount, expected[i].count) << lines[i].Text;
    }
    EXPECT_FLOAT_EQ(lines[0].Width, twoWords);
    EXPECT_FLOAT_EQ(layout.Size().x, twoWords);
    EXPECT_FLOAT_EQ(layout.Size().y, 3 * font->LineHeight());
}

TEST(TextLayoutCharacters, CountAndCutCodePointsNotBytes) {
    // Seven code points but ten bytes: é takes two and ★ three.
    EXPECT_EQ(TextLayout::CountCharacters("héllo ★"), 7);
    EXPECT_EQ(TextLayout::Prefix("héllo", 2), "hé");
    EXPECT_EQ(TextLayout::Prefix("★★", 1), "★");
    EXPECT_EQ(TextLayout::Prefix("abc", 0), "");
    EXPECT_EQ(TextLayout::Prefix("abc", 10), "abc");
}

} // namespace
