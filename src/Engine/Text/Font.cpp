#include "Engine/Text/Font.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Velmora {

VELMORA_TYPE(Font, Asset) {
    type.FromFiles(".bdf");
    type.FromFiles(".ttf");
    type.FromFiles(".otf");
}

namespace {

constexpr int GlyphGap = 1;
constexpr std::uint8_t Opaque = 255;

struct FreeType {
    FT_Library library = nullptr;

    FreeType() {
        if (FT_Init_FreeType(&library) != 0)
            throw InvalidOperationError("FreeType could not start");
    }
    ~FreeType() { FT_Done_FreeType(library); }
};

EngineLocal<FreeType> freeType;

} // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        // FT_Done_FreeType also frees the faces of its library, so a face that outlives the
        // library must not be released again.
        if (face && freeType.IfMade())
            FT_Done_Face(face);
    }
};

Font::Font() = default;
Font::~Font() = default;

void Font::ReadFile(std::string bytes, LoadContext& context) {
    // FreeType reads from this buffer without copying it for as long as the face is open. The
    // member is declared before face_, so it is destroyed after it.
    bytes_ = std::move(bytes);
    auto face = std::make_unique<Face>();
    if (FT_New_Memory_Face(freeType->library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                           static_cast<FT_Long>(bytes_.size()), 0, &face->face) != 0) {
        context.Report("this is no font that FreeType can read");
        return;
    }
    FT_Face ft = face->face;
    const bool scalable = FT_IS_SCALABLE(ft);
    const bool sized =
        scalable ? FT_Set_Pixel_Sizes(ft, 0, OutlineSize) == 0 : ft->num_fixed_sizes > 0 && FT_Select_Size(ft, 0) == 0;
    if (!sized) {
        context.Report("the font has no size that can be drawn");
        return;
    }
    // FreeType gives these metrics in 1/64 pixel, and the descender is negative below the
    // baseline: -192 >> 6 is -3, so the descent becomes 3.
    ascent_ = static_cast<int>(ft->size->metrics.ascender >> 6);
    descent_ = static_cast<int>(-(ft->size->metrics.descender >> 6));
    lineHeight_ = std::max(1, static_cast<int>(ft->size->metrics.height >> 6));
    if (ascent_ + descent_ > lineHeight_)
        lineHeight_ = ascent_ + descent_;
    // Render and HasGlyph work through face_, so it must be set before the whole face is rendered.
    // A font refused above never gets here.
    face_ = std::move(face);
    if (ft->num_glyphs <= WholeFaceGlyphs)
        RenderWholeFace();
}

void Font::RenderWholeFace() {
    FT_Face ft = face_->face;
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(ft, &index); index != 0; code = FT_Get_Next_Char(ft, code, &index))
        (void)Render(static_cast<char32_t>(code));
}

bool Font::HasGlyph(char32_t codepoint) const {
    return face_ && FT_Get_Char_Index(face_->face, codepoint) != 0;
}

const Font::Glyph& Font::GlyphOf(char32_t codepoint) const {
    if (const auto found = glyphs_.find(codepoint); found != glyphs_.end())
        return found->second;
    if (const Glyph* glyph = Render(codepoint))
        return *glyph;
    for (const char32_t stand : {ReplacementCharacter, U'?'})
        if (stand != codepoint && HasGlyph(stand))
            return glyphs_[codepoint] = GlyphOf(stand);
    return glyphs_[codepoint] = Glyph{{}, {}, std::max(1, lineHeight_ / 2), {}};
}

const Font::Glyph* Font::Render(char32_t codepoint) const {
    if (!HasGlyph(codepoint))
        return nullptr;
    FT_Face ft = face_->face;
    const FT_Int32 flags = FT_LOAD_RENDER | (FT_IS_SCALABLE(ft) ? FT_LOAD_TARGET_MONO : 0);
    if (FT_Load_Char(ft, codepoint, flags) != 0)
        return nullptr;
    const FT_GlyphSlot slot = ft->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
    glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    // Pack may resize the atlas, so the spot is reserved before any pixel is written.
    glyph.atlasPosition = Pack(glyph.size);
    for (int y = 0; y < glyph.size.y; ++y)
        for (int x = 0; x < glyph.size.x; ++x) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // Mono bitmaps hold eight pixels in a byte, the leftmost in the highest bit: x = 10
            // reads bit 5 of byte 1.
            const std::uint8_t value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1 ? Opaque : 0) : row[x];
            const int at = (glyph.atlasPosition.y + y) * AtlasWidth + glyph.atlasPosition.x + x;
            atlas_[static_cast<std::size_t>(at)] = value;
        }
    ++atlasVersion_;
    // Elements of an unordered_map stay where they are when it grows, so the pointer survives
    // later glyphs.
    return &(glyphs_[codepoint] = glyph);
}

Vec2Int Font::Pack(Vec2Int size) const {
    // Glyphs stand side by side on shelves as high as their tallest glyph. At x = 250 a glyph 8
    // wide would need 259 columns of 256, so it opens a new shelf below.
    if (shelf_.x + size.x + GlyphGap > AtlasWidth) {
        shelf_ = {0, shelf_.y + shelfHeight_ + GlyphGap};
        shelfHeight_ = 0;
    }
    const Vec2Int at = shelf_;
    shelf_.x += size.x + GlyphGap;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    const int needed = at.y + size.y;
    if (needed > atlasHeight_) {
        int height = std::max(atlasHeight_, 64);
        // Doubling keeps resizes rare: from 64, a need of 150 rows gives 256. The width is fixed
        // and rows are added at the end, so glyphs already packed keep their positions.
        while (height < needed)
            height *= 2;
        atlas_.resize(static_cast<std::size_t>(height * AtlasWidth), 0);
        atlasHeight_ = height;
    }
    return at;
}

} // namespace Velmora
