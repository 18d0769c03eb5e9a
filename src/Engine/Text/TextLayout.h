#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/UI/Layout.h"

namespace Velmora {

/// How a block of text is set.
struct TextStyle {
    const Font* font = nullptr;
    /// Pixel size; 0 is the font's own. Bitmap fonts round it to a whole multiple of their size.
    float size = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines at blanks to keep within the width; a word longer than a line is broken where it must.
    bool wrap = true;
    /// Extra pixels between lines.
    float lineSpacing = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// The pixel size of an inline icon by name; icons without one are a line high and as wide.
    std::function<std::optional<Vec2>(std::string_view icon)> iconSize;
};

/// One shown character, placed in pixels from the top left of the text's box, y up (so lines go down into
/// negative y).
struct PlacedGlyph {
    const Font::Glyph* glyph = nullptr;
    /// Where the glyph's bitmap, or the icon, is drawn.
    Rect rect;
    Color color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// The height of its line's baseline, in the same pixels as `rect`, and its size's multiple of the font.
    float baseline = 0;
    int scale = 1;
    std::string icon;
    /// Counts the shown characters, blanks included; tags do not count.
    int character = 0;
    int word = 0;
    int line = 0;
};

struct TextLayoutResult {
    /// Blanks and line breaks have no glyph, but count as characters.
    std::vector<PlacedGlyph> glyphs;
    RichText rich;
    /// The number of characters, and the word that each character belongs to.
    int characterCount = 0;
    int wordCount = 0;
    std::vector<int> wordOfCharacter;
    int lineCount = 0;
    /// The width of the widest line and the height of all lines.
    Vec2 size;
};

/// Sets a text into a box `width` pixels wide (0 or less: no wrapping) and `height` high (for vertical
/// alignment). Every codepoint, valid or not, becomes something that can be drawn.
TextLayoutResult LayoutText(RichText rich, const TextStyle& style, float width, float height = 0);

/// The whole multiple of the font's size that a pixel size draws at; at least 1.
int GlyphScale(const Font& font, float size);

} // namespace Velmora
