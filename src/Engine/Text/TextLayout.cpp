/*
 * Sets marked-up text into lines and places a glyph or icon for what can be seen of it. Characters
 * are measured once, up front; breaking cuts them into lines by those advances, and placing walks
 * each line with a pen that moves by the same advances, so the two passes agree on where things
 * stand. Character indices run through all of it, so that glyphs, words and a caller's
 * per-character data can be matched up.
 */
#include "Engine/Text/TextLayout.h"

namespace Velmora {
namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// Control characters (a carriage return from a file written elsewhere) and zero-width spaces take no room.
bool IsInvisible(char32_t c) {
    return (c < 0x20 && c != U'\n' && c != U'\t') || c == 0x200B || c == 0xFEFF;
}

// A half-open range of characters, [first, end). A line break that ends a line lies just past
// `end`, so it belongs to no line.
struct Line {
    std::size_t first = 0, end = 0;
    float width = 0;
    float height = 0;
    float ascent = 0;
};

// The advance is in final pixels, with the scale already multiplied in.
struct Measured {
    float advance = 0;
    int scale = 1;
};

} // namespace

int GlyphScale(const Font& font, float size) {
    if (size <= 0 || font.DefaultSize() <= 0)
        return 1;
    // With a font of size 8, a size of 18 gives 2.25 and draws at 2; a size of 3 gives 0.375,
    // rounds to 0 and is raised to 1, so that text never vanishes by being small.
    return std::max(1, RoundToInt(size / static_cast<float>(font.DefaultSize())));
}

TextLayoutResult LayoutText(RichText rich, const TextStyle& style, float width, float height) {
    TextLayoutResult result;
    // The move comes first because `characters` refers into the result, not to the parameter,
    // which is empty of use from here on.
    result.rich = std::move(rich);
    const auto& characters = result.rich.characters;
    result.characterCount = static_cast<int>(characters.size());
    // A font that failed to load has no lines to set text in; its mistake was reported when it loaded.
    if (!style.font || style.font->LineHeight() <= 0 || characters.empty())
        return result;
    const Font& font = *style.font;
    const int baseScale = GlyphScale(font, style.size);

    // A positive character size is in pixels, a negative one is a multiple of the text's own
    // scale, and 0 keeps that scale: -1.5 in a text at scale 2 draws at 3.
    const auto scaleOf = [&](const RichCharacter& c) {
        if (c.size > 0)
            return GlyphScale(font, c.size);
        if (c.size < 0)
            return std::max(1, RoundToInt(static_cast<float>(baseScale) * -c.size));
        return baseScale;
    };
    const auto iconOf = [&](const RichCharacter& c, int scale) {
        const float line = static_cast<float>(font.LineHeight() * scale);
        const std::optional<Vec2> native = style.iconSize ? style.iconSize(c.icon) : std::nullopt;
        return native ? *native * static_cast<float>(scale) : Vec2(line);
    };
    const auto measure = [&](const RichCharacter& c) {
        const int scale = scaleOf(c);
        // An icon has one font pixel of space after it, since its size holds no spacing of its
        // own.
        if (!c.icon.empty())
            return Measured{iconOf(c, scale).x + static_cast<float>(scale), scale};
        if (c.codepoint == U'\n' || IsInvisible(c.codepoint))
            return Measured{0, scale};
        // Bold widens the advance by one font pixel, before scaling.
        const int bold = c.bold || style.bold ? 1 : 0;
        return Measured{static_cast<float>((font.GlyphOf(c.codepoint).advance + bold) * scale), scale};
    };

    // Words, for typing word by word: a word is a run of non-blank characters with the blanks after it.
    result.wordOfCharacter.resize(characters.size());
    // Starts before the first word, so blanks that lead the text would get -1 and are put into
    // word 0 instead: " ab cd" gives 0 0 0 0 1 1 and two words. The numbers never fall from one
    // character to the next, which Typewriter::UnitEnd needs for its binary search.
    int word = -1;
    bool inWord = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool blank = IsBlank(characters[i].codepoint) || characters[i].codepoint == U'\n';
        if (!blank && !inWord)
            ++word;
        inWord = !blank;
        result.wordOfCharacter[i] = std::max(word, 0);
    }
    result.wordCount = word + 1;

    // Break into lines.
    std::vector<Line> lines;
    std::vector<Measured> measured;
    measured.reserve(characters.size());
    for (const RichCharacter& c : characters)
        measured.push_back(measure(c));
    const bool wraps = style.wrap && width > 0;
    Line line;
    std::size_t lastBreak = 0;
    bool hasBreak = false;
    // Closes the current line at `end` and opens one at `next`. The two differ only for a line
    // break, which is stepped over; a wrap passes the same index twice, so no character is lost.
    const auto finish = [&](std::size_t end, std::size_t next) {
        line.end = end;
        line.width = 0;
        line.height = 0;
        for (std::size_t i = line.first; i < end; ++i)
            line.width += measured[i].advance;
        // Blanks at the end of a wrapped line take no room.
        for (std::size_t i = end; i > line.first && IsBlank(characters[i - 1].codepoint); --i)
            line.width -= measured[i - 1].advance;
        // Looks at one character even when the line is empty: that is its line break, whose size
        // then sets the height of the blank line.
        for (std::size_t i = line.first; i < std::max(end, line.first + 1) && i < characters.size(); ++i)
            line.height = std::max(line.height, static_cast<float>(font.LineHeight() * measured[i].scale));
        // Reached when there is no character left to ask, as after a line break that ends the
        // text; that last line still takes up room at the base scale.
        if (line.height == 0)
            line.height = static_cast<float>(font.LineHeight() * baseScale);
        // Height over LineHeight is the line's largest scale, so the descent grows with it. With a
        // line height of 12, a descent of 3 and a height of 24, the ascent is 24 - 6 = 18.
        line.ascent = line.height - static_cast<float>(font.Descent()) * line.height / font.LineHeight();
        lines.push_back(line);
        line = Line{next};
        hasBreak = false;
    };
    float x = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].codepoint;
        if (c == U'\n') {
            finish(i, i + 1);
            x = 0;
            continue;
        }
        // Blanks may hang past the width and never start a wrap. A line must hold at least one
        // character before it can be cut, or a character wider than the box would produce empty
        // lines forever.
        if (wraps && !IsBlank(c) && x + measured[i].advance > width && i > line.first) {
            // Cuts after the last blank, or in mid-word when the line has none. Take "abc defg"
            // with advances of 10 and a width of 50: `e` would reach 60, so the cut falls at 4,
            // `d` moves down, and x restarts at 10 before `e` is added.
            const std::size_t cut = hasBreak ? lastBreak : i;
            finish(cut, cut);
            x = 0;
            for (std::size_t j = line.first; j < i; ++j)
                x += measured[j].advance;
        }
        if (IsBlank(c)) {
            lastBreak = i + 1;
            hasBreak = true;
        }
        x += measured[i].advance;
    }
    // Runs even when nothing is left over, so there is at least one line and `lines.size() - 1`
    // below cannot wrap around.
    finish(characters.size(), characters.size());

    // Place the glyphs.
    float total = 0;
    for (const Line& l : lines)
        total += l.height;
    total += style.lineSpacing * static_cast<float>(lines.size() - 1);
    const float vertical = AnchorFraction(style.alignment, Axis::Vertical);
    const float horizontal = AnchorFraction(style.alignment, Axis::Horizontal);
    // Text taller than the box, or a height of 0, starts at the top edge rather than above it.
    // With a fraction of 0.5, a height of 100 and a total of 40, it starts at -30. The floor keeps
    // glyphs on whole pixels.
    float top = -std::floor(std::max(0.0f, height - total) * vertical);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        const float room = width > 0 ? width : 0;
        float pen = std::floor(std::max(0.0f, room - l.width) * horizontal);
        if (width <= 0)
            pen = 0;
        const float baseline = top - l.ascent;
        for (std::size_t i = l.first; i < l.end; ++i) {
            const RichCharacter& c = characters[i];
            const int scale = measured[i].scale;
            const auto s = static_cast<float>(scale);
            PlacedGlyph placed;
            placed.color = c.color;
            placed.underline = c.underline || style.underline;
            placed.baseline = baseline;
            placed.scale = scale;
            placed.character = static_cast<int>(i);
            placed.word = result.wordOfCharacter[i];
            placed.line = static_cast<int>(n);
            if (!c.icon.empty()) {
                // Centred on the line, on whole pixels.
                const Vec2 size = iconOf(c, scale);
                const float line = static_cast<float>(font.LineHeight() * scale);
                // Descends from the baseline to the foot of a row at the icon's own scale, then
                // centres within that row; on a line made taller by larger text, the icon stays
                // with the baseline.
                const float bottom =
                    baseline - static_cast<float>(font.Descent() * scale) + std::floor((line - size.y) / 2);
                placed.rect = Rect::FromSize({pen, bottom}, size);
                placed.icon = c.icon;
                result.glyphs.push_back(std::move(placed));
            } else if (!IsBlank(c.codepoint) && !IsInvisible(c.codepoint)) {
                const Font::Glyph& glyph = font.GlyphOf(c.codepoint);
                // A glyph with an empty bitmap places nothing, but the pen still moves by its
                // advance below.
                if (glyph.size.x > 0 && glyph.size.y > 0) {
                    // The vertical bearing measures from the baseline up to the bitmap's top, so
                    // taking off the bitmap's height gives the lower edge that the rectangle
                    // starts from.
                    const Vec2 min{pen + static_cast<float>(glyph.bearing.x) * s,
                                   baseline + static_cast<float>(glyph.bearing.y - glyph.size.y) * s};
                    placed.glyph = &glyph;
                    placed.rect = Rect::FromSize(min, Vec2(glyph.size) * s);
                    placed.bold = c.bold || style.bold;
                    placed.italic = c.italic || style.italic;
                    result.glyphs.push_back(std::move(placed));
                }
            }
            pen += measured[i].advance;
        }
        result.size.x = std::max(result.size.x, l.width);
        top -= l.height + style.lineSpacing;
    }
    result.size.y = total;
    result.lineCount = static_cast<int>(lines.size());
    return result;
}

} // namespace Velmora
