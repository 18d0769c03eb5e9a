/*
 * Lays out short marked-up texts with the default bitmap font and compares lines, glyph rectangles
 * and sizes with values worked out from the font's metrics. The metrics themselves are checked
 * first, since the pixel numbers further down rest on them. Text goes through the markup parser,
 * then the layout, and the fixture can turn placed glyphs back into strings.
 */
#include "Engine/Text/TextLayout.h"
#include "Engine/Content/Content.h"
#include "Engine/Text/Utf8.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

class TextLayoutTest : public GameTest {
public:
    const Font& font = *Content::Load<Font>(Font::DefaultPath);

    // A size of 0 gives the font's own 10 pixel lines, and a width of 0 turns wrapping off. The
    // box height is 0 here, so tests of vertical alignment call LayoutText themselves.
    TextLayoutResult Set(std::string_view markup, float width, TextAnchor alignment = TextAnchor::UpperLeft,
                         float size = 0) {
        TextStyle style{&font, size, alignment};
        return LayoutText(ParseRichText(markup), style, width, 0);
    }
    /// The text of each line, as laid out.
    std::vector<std::string> Lines(const TextLayoutResult& layout) {
        // Sized by the line count and not by the glyphs, so an empty line still shows up as an
        // empty string. Blanks have no glyph, which is why "aaa aaa" on one line reads back as
        // "aaaaaa".
        std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount));
        for (const PlacedGlyph& glyph : layout.glyphs) {
            auto& line = lines[static_cast<std::size_t>(glyph.line)];
            AppendUtf8(line, layout.rich.characters[static_cast<std::size_t>(glyph.character)].codepoint);
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, TheFontIsACrispTenPixelBitmapFont) {
    EXPECT_EQ(font.LineHeight(), 10);
    EXPECT_EQ(font.Ascent(), 8);
    EXPECT_EQ(font.GlyphOf(U'A').advance, 6);
    EXPECT_EQ(font.GlyphOf(U'A').size, Vec2Int(5, 7));
    EXPECT_EQ(font.GlyphOf(U'g').bearing.y - font.GlyphOf(U'g').size.y, -2) << "descenders reach two rows down";
    EXPECT_TRUE(font.HasGlyph(U'é'));
    EXPECT_FALSE(font.HasGlyph(U'\u4E00'));
    EXPECT_EQ(font.GlyphOf(U'\u4E00').atlasPosition, font.GlyphOf(ReplacementCharacter).atlasPosition);
}

TEST_F(TextLayoutTest, TheAtlasOfASmallFontIsWholeOnceReadAndNeverChangesAfter) {
    // Version and size are taken before any glyph is asked for here. A glyph added to the atlas on
    // demand, even for the character the font lacks, would show as a change in one of them.
    const int version = font.AtlasVersion();
    const Vec2Int size = font.AtlasSize();
    std::u32string asked = U"éäöüßÄÖÜ\u4E00\uFFFD";
    for (char32_t c = U' '; c <= U'~'; ++c)
        asked += c;
    for (const char32_t c : asked)
        EXPECT_GT(font.GlyphOf(c).advance, 0);
    EXPECT_EQ(font.AtlasVersion(), version);
    EXPECT_EQ(font.AtlasSize(), size);
    EXPECT_NE(font.GlyphOf(U'A').atlasPosition, font.GlyphOf(U'B').atlasPosition);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndBreaksWordsLongerThanALine) {
    // Each "a" is 5 pixels wide, its gap included, and a blank 3.
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "aaa aaa" is 15 + 3 + 15 = 33 pixels, so it just fits in 33 and breaks at 20. Eight letters
    // without a blank are cut after four, as 4 * 5 = 20. Three blanks at a break vanish together.
    const Case cases[] = {
        {"aaa aaa", 0, {"aaaaaa"}},         {"aaa aaa", 33, {"aaaaaa"}},   {"aaa aaa", 20, {"aaa", "aaa"}},
        {"aaaaaaaa", 20, {"aaaa", "aaaa"}}, {"aa\naa", 100, {"aa", "aa"}}, {"aa\n\naa", 100, {"aa", "", "aa"}},
        {"aaa   aaa", 16, {"aaa", "aaa"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(Set(c.text, c.width)), c.lines) << c.text << " in " << c.width;
    const TextLayoutResult two = Set("aaa aaa", 20);
    EXPECT_EQ(two.size, Vec2(15, 20)) << "the blank at the break takes no room";
    EXPECT_EQ(two.characterCount, 7);
    EXPECT_EQ(two.wordCount, 2);
}

TEST_F(TextLayoutTest, AlignsLinesAndScalesByWholeMultiples) {
    const TextLayoutResult centred = Set("aa", 40, TextAnchor::UpperCenter);
    EXPECT_EQ(centred.glyphs[0].rect.min.x, 15) << "(40 - 10) / 2";
    const TextLayoutResult right = Set("aa", 40, TextAnchor::UpperRight);
    EXPECT_EQ(right.glyphs[0].rect.min.x, 30);
    const TextLayoutResult below = LayoutText(ParseRichText("a"), {&font, 0, TextAnchor::LowerLeft}, 40, 30);
    // The box runs down from 0 to -30, so the baseline lies at -28.
    EXPECT_EQ(below.glyphs[0].rect.min.y, -28) << "the baseline sits 2 pixels above the bottom of the box";

    // 14 / 10 = 1.4 gives 1 and 16 / 10 = 1.6 gives 2, as rounding to the nearest whole does.
    EXPECT_EQ(GlyphScale(font, 14), 1);
    EXPECT_EQ(GlyphScale(font, 16), 2);
    const TextLayoutResult big = Set("A", 0, TextAnchor::UpperLeft, 20);
    EXPECT_EQ(big.glyphs[0].rect.Size(), Vec2(10, 14));
    // The glyph is 10 wide, but the line counts its advance, 2 * 6 = 12.
    EXPECT_EQ(big.size, Vec2(12, 20));
    // The small letter keeps its 5 pixels, while the line takes the height of its tallest part.
    EXPECT_EQ(Set("a<size=200%>A</size>", 0).size, Vec2(5 + 12, 20));
}

TEST_F(TextLayoutTest, BadBytesAndMissingCharactersStillDraw) {
    const TextLayoutResult layout = Set("ok\xFF\xC3 \xE4\xB8\x80", 0);
    // o, k, one replacement for each of the two bad bytes, the blank and U+4E00 make six; the
    // blank gets no glyph, which leaves five.
    EXPECT_EQ(layout.characterCount, 6);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    for (const PlacedGlyph& glyph : layout.glyphs)
        EXPECT_GT(glyph.rect.Width(), 0);
    EXPECT_EQ(Lines(Set("ab\r\ncd", 100)), (std::vector<std::string>{"ab", "cd"})) << "a carriage return shows nothing";
    EXPECT_EQ(Set("a\r", 0).size.x, Set("a", 0).size.x);
    EXPECT_TRUE(Set("", 100).glyphs.empty());
    EXPECT_EQ(Set("", 100).size, Vec2());
}

TEST_F(TextLayoutTest, ABrokenFontIsReportedAndSetsNothing) {
    AddFile("fonts/broken.bdf", "STARTFONT 2.1\nnothing else");
    ExpectError("fonts/broken.bdf");
    const Font* broken = Content::Load<Font>("fonts/broken.bdf");
    const TextLayoutResult layout = LayoutText(ParseRichText("text"), {broken}, 100);
    EXPECT_TRUE(layout.glyphs.empty());
    // The characters are counted even though none can be placed.
    EXPECT_EQ(layout.characterCount, 4);
}

} // namespace
} // namespace Velmora
