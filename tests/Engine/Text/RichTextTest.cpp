/*
 * Checks UTF-8 decoding and encoding, then the markup parser, against fixed expectations. The
 * parser yields a list of styled characters and a list of tags, and the later checks index both
 * directly. Tables print the case name or its markup on failure.
 */
#include "Engine/Text/RichText.h"
#include "Engine/Text/Utf8.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(Utf8Test, EveryMalformedByteBecomesOneReplacement) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A bad sequence yields as many U+FFFD as it has bytes: the cut-off E2 82 gives two, the
    // surrogate ED A0 80 three. Decoding resumes at the next byte, so the z after C3 survives.
    const Case cases[] = {
        {"plain and multi-byte", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"truncated at the end", "ab\xE2\x82", U"ab\uFFFD\uFFFD"},
        {"lead byte then ASCII", "\xC3z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(RichTextTest, StylesCharactersAndKeepsWhatIsNotMarkupAsText) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // A paired tag without its partner, or with a value that can't be read, stays in as text. In
    // the fifth row the unclosed size tag is kept while the bold pair around it still works.
    const Case cases[] = {
        {"<color=#FF0000>hot</color> tea", "hot tea"},
        {"<b>bold</b> <size=20>big</size>", "bold big"},
        {"<color=red>never closed", "<color=red>never closed"},
        {"closed </b> alone", "closed </b> alone"},
        {"<b>outer <size=9>inner</b>", "outer <size=9>inner"},
        {"1 < 2 and <3", "1 < 2 and <3"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<color=nope>x</color>", "<color=nope>x</color>"},
        {"two<br>lines", "two\nlines"},
        {"<<b>x</b>", "<x"},
        {"<i>a</i><u>b</u>", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRichText(c.markup).PlainText(), c.plain) << c.markup;

    // Four characters remain, a to d. The color covers b and c, bold covers c alone, and d is back
    // at the default.
    const RichText styled = ParseRichText("a<color=#00FF00>b<b>c</b></color>d");
    ASSERT_EQ(styled.characters.size(), 4u);
    EXPECT_EQ(styled.characters[0].color, Color::White());
    EXPECT_EQ(styled.characters[1].color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(styled.characters[2].bold);
    EXPECT_FALSE(styled.characters[3].bold);
    EXPECT_EQ(styled.characters[3].color, Color::White());
    EXPECT_EQ(ParseRichText("<b>x</b>", {Color::White(), false}).PlainText(), "<b>x</b>") << "markup switched off";
}

TEST(RichTextTest, OwnTagsAreNotCountedAndIconsTakeOneCharacter) {
    RichTextOptions options;
    options.isOwnTag = [](std::string_view name) { return name == "shake" || name == "wait"; };
    const RichText text = ParseRichText("Hi<wait=0.5> there<shake 2 fast>! <icon=buttonSouth> <wait>", options);
    // The icon takes index 10 but adds nothing to the plain text, so the two final blanks are
    // characters 9 and 11.
    EXPECT_EQ(text.PlainText(), "Hi there!  ");
    ASSERT_EQ(text.tags.size(), 3u);
    EXPECT_EQ(text.tags[0].name, "wait");
    // A position is the index of the character after the tag: 2 is the blank after Hi, 8 the
    // exclamation mark, and a tag at the end gets the character count, 12.
    EXPECT_EQ(text.tags[0].position, 2);
    EXPECT_EQ(text.tags[0].arguments, std::vector<std::string>{"0.5"});
    EXPECT_EQ(text.tags[1].position, 8);
    EXPECT_EQ(text.tags[1].arguments, (std::vector<std::string>{"2", "fast"}));
    EXPECT_EQ(text.tags[2].position, static_cast<int>(text.characters.size()));
    EXPECT_TRUE(text.tags[2].arguments.empty());
    EXPECT_EQ(text.characters[10].icon, "buttonSouth");
}

} // namespace
} // namespace Velmora
