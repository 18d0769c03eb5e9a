#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora {

/// A typeface read by FreeType from a ".bdf" bitmap font or a ".ttf" / ".otf" outline font of the content. Bitmap
/// fonts draw at whole multiples of their own size, so that every pixel stays crisp; outline fonts render at the
/// size of `DefaultSize`. A character that the font lacks shows its U+FFFD glyph, or '?' without one.
///
/// Each glyph lies once in one atlas, whatever the size it is drawn at. A face of at most `WholeFaceGlyphs` glyphs
/// is rendered whole when it is read, so that its atlas never changes after: each change of the atlas is a new
/// picture for the drawer, and the space of the old one is not given back. Larger faces render a glyph on its
/// first use.
class Font : public Asset {
public:
    /// The font that texts use when they name none.
    static constexpr const char* DefaultPath = "fonts/velmora-pixel.bdf";
    static constexpr int OutlineSize = 16;
    static constexpr long WholeFaceGlyphs = 1024;

    struct Glyph {
        /// Pixels right of the pen to the bitmap, and up from the baseline to its top.
        Vec2Int bearing;
        Vec2Int size;
        int advance = 0;
        /// Where the bitmap lies in the atlas, in pixels from its top left.
        Vec2Int atlasPosition;
    };

    Font();
    ~Font() override;

    /// Pixel height of one line, and the parts above and below the baseline.
    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    /// The size a text has when it gives none.
    int DefaultSize() const { return lineHeight_; }
    bool HasGlyph(char32_t codepoint) const;
    /// Renders the glyph into the atlas on first use.
    const Glyph& GlyphOf(char32_t codepoint) const;
    /// White pixels whose alpha is the coverage; it grows as glyphs are added.
    const std::vector<std::uint8_t>& AtlasAlpha() const { return atlas_; }
    Vec2Int AtlasSize() const { return {AtlasWidth, atlasHeight_}; }
    /// Counts up whenever the atlas gains glyphs, so that a drawer knows to upload it again.
    int AtlasVersion() const { return atlasVersion_; }

    void ReadFile(std::string bytes, LoadContext& context) override;

private:
    VELMORA_DESCRIBED;
    struct Face;
    static constexpr int AtlasWidth = 256;

    const Glyph* Render(char32_t codepoint) const;
    void RenderWholeFace();
    Vec2Int Pack(Vec2Int size) const;

    std::string bytes_;
    std::unique_ptr<Face> face_;
    int lineHeight_ = 0, ascent_ = 0, descent_ = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::vector<std::uint8_t> atlas_;
    mutable int atlasHeight_ = 0;
    mutable Vec2Int shelf_;
    mutable int shelfHeight_ = 0;
    mutable int atlasVersion_ = 0;
};

} // namespace Velmora
