/*
 * Lays out a text component and draws it as textured quads. The string passes through
 * ParseRichText and LayoutText into a cached result, which Changed marks stale and Layout computes
 * again on the next request or when the box has another size. Draw turns the placed glyphs into
 * quads, leaving out characters beyond the visible count. State shared by the texts of an engine
 * holds the enabled texts, the default glyph set and one texture for each font's atlas. That
 * texture must be fetched after the layout, which can add glyphs to the atlas.
 */
#include "Engine/Text/Text.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiDrawList.h"

namespace Velmora {

VELMORA_TYPE(Text::FontStyle) {
    type.Field("bold", &Text::FontStyle::bold);
    type.Field("italic", &Text::FontStyle::italic);
    type.Field("underline", &Text::FontStyle::underline);
}

VELMORA_TYPE(Text, Graphic) {
    type.Field("text", &Text::text_).OnChanged(&Text::Changed);
    type.Field("font", &Text::font).OnChanged(&Text::Changed);
    type.Field("fontSize", &Text::fontSize).OnChanged(&Text::Changed);
    type.Field("fontStyle", &Text::fontStyle).OnChanged(&Text::Changed);
    type.Field("alignment", &Text::alignment).OnChanged(&Text::Changed);
    type.Field("wrap", &Text::wrap).OnChanged(&Text::Changed);
    type.Field("richText", &Text::richText).OnChanged(&Text::Changed);
    type.Field("lineSpacing", &Text::lineSpacing).OnChanged(&Text::Changed);
    type.Field("glyphSet", &Text::glyphSet);
    type.Field("pixelsPerUnit", &Text::pixelsPerUnit);
    type.Method("SetText", &Text::SetText);
}

namespace {

/// How many replaced atlas textures stay alive; an atlas grows a few times at most in a frame.
constexpr std::size_t RetiredTexturesKept = 16;

struct AtlasTexture {
    // Font versions start at 0 and count up, so -1 matches none and the first request builds a
    // texture.
    int version = -1;
    std::unique_ptr<Texture> texture;
    /// The latest textures replaced: texts drawn before the atlas grew, and pictures drawn from lists made before it,
    /// still point at them for a while.
    std::vector<std::unique_ptr<Texture>> retired;
};

struct Texts {
    std::vector<Ref<Text>> enabled;
    GlyphSet* defaultGlyphs = nullptr;
    std::unordered_map<const Font*, AtlasTexture> atlases;

    /// A new texture whenever the font's atlas has grown, so that the drawer places it afresh.
    const Texture* AtlasOf(const Font& font) {
        AtlasTexture& atlas = atlases[&font];
        if (atlas.version != font.AtlasVersion()) {
            const Vec2Int size = font.AtlasSize();
            Image pixels(size.x, size.y);
            const std::vector<std::uint8_t>& alpha = font.AtlasAlpha();
            for (std::size_t i = 0; i < alpha.size(); ++i) {
                // The atlas has one byte of coverage for each pixel, the image four. Colour stays
                // white so that the quad's tint alone decides it; pixel 5 fills bytes 20 to 23.
                pixels.bytes[i * 4] = pixels.bytes[i * 4 + 1] = pixels.bytes[i * 4 + 2] = 255;
                pixels.bytes[i * 4 + 3] = alpha[i];
            }
            if (atlas.texture) {
                atlas.retired.push_back(std::move(atlas.texture));
                // Textures are appended, so the front is the oldest: retiring a 17th frees the
                // first.
                if (atlas.retired.size() > RetiredTexturesKept)
                    atlas.retired.erase(atlas.retired.begin());
            }
            atlas.texture = std::make_unique<Texture>(std::move(pixels));
            atlas.version = font.AtlasVersion();
        }
        return atlas.texture.get();
    }
};

EngineLocal<Texts> texts;

} // namespace

void Text::SetText(std::string text) {
    // Setting the same text again keeps the cached layout, so callers may do it every frame.
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    alignment = value;
    Changed();
}

// The count is applied when drawing and reading, not in the layout, so revealing a text step by
// step never moves its lines. A negative count shows everything.
void Text::SetVisibleCharacters(int count) {
    visible_ = count;
}

void Text::Changed() {
    stale_ = true;
    // A negative width means that it is not measured yet; SizesOn then measures it again.
    naturalWidth_ = -1;
    if (const RectTransform* rect = RectOrNull())
        const_cast<RectTransform*>(rect)->MarkDirty();
}

const Font* Text::UsedFont() const {
    if (font)
        return font;
    // Looked for once: content without the font shows no text rather than failing every frame.
    struct Fallback {
        const Font* font = Content::Exists(Font::DefaultPath) ? Content::Load<Font>(Font::DefaultPath) : nullptr;
    };
    static EngineLocal<Fallback> fallback;
    return fallback->font;
}

// Gives layout a way to ask for the pixel size of an icon, or an empty function when there is no
// glyph set at all. The function keeps a plain pointer to the set, so it must not outlive it.
std::function<std::optional<Vec2>(std::string_view)> Text::IconSizes() const {
    const GlyphSet* icons = glyphSet ? glyphSet : texts->defaultGlyphs;
    if (!icons)
        return {};
    return [icons](std::string_view name) -> std::optional<Vec2> {
        const Sprite* sprite = icons->Find(name);
        return sprite ? std::optional(sprite->PixelRect().Size()) : std::nullopt;
    };
}

const TextLayoutResult& Text::Layout() const {
    const RectTransform* rect = RectOrNull();
    const Vec2 box = rect ? rect->Size() : Vec2();
    // The box belongs to the cache's key because its size goes into the layout; a resize therefore
    // needs no call to Changed.
    if (stale_ || box.x != laidWidth_ || box.y != laidHeight_) {
        // Characters are parsed with white as their base colour, and Draw multiplies by the
        // component's own colour. A change of that colour thus needs no new layout.
        RichTextOptions options{Color::White(), richText, ownTags};
        TextStyle style{UsedFont(),     fontSize,         alignment,           wrap,       lineSpacing,
                        fontStyle.bold, fontStyle.italic, fontStyle.underline, IconSizes()};
        layout_ = LayoutText(ParseRichText(text_, options), style, box.x, box.y);
        laidWidth_ = box.x;
        laidHeight_ = box.y;
        stale_ = false;
    }
    return layout_;
}

// The width is that of the unwrapped text, so it does not depend on the box and can be cached
// until Changed. The height comes from Layout and so from the box's current width; it is right
// only once that width is settled.
LayoutSizes Text::SizesOn(Axis axis) const {
    if (axis == Axis::Horizontal && naturalWidth_ >= 0)
        return {0, naturalWidth_, -1};
    if (axis == Axis::Horizontal) {
        RichTextOptions options{Color::White(), richText, ownTags};
        TextStyle style{UsedFont(),     fontSize,         alignment,           false,      lineSpacing,
                        fontStyle.bold, fontStyle.italic, fontStyle.underline, IconSizes()};
        naturalWidth_ = LayoutText(ParseRichText(text_, options), style, 0).size.x;
        return {0, naturalWidth_, -1};
    }
    return {0, Layout().size.y, -1};
}

std::string Text::VisibleText() const {
    return Layout().rich.PlainText(visible_);
}

bool Text::IsShown() const {
    if (!IsActiveAndEnabled() || color.a <= 0 || visible_ == 0 || CanvasGroup::AlphaOf(GetObject()) <= 0)
        return false;
    // Scrolled out of a mask's window, it cannot be read.
    const std::optional<Rect> clip = ClipRectOf(GetObject());
    const RectTransform* rect = RectOrNull();
    // A text without a mask or without a rect counts as not clipped.
    return !clip || !rect || clip->Overlaps(rect->WorldRect());
}

void Text::Draw(UiDrawList& list, float alpha) const {
    const RectTransform* rect = RectOrNull();
    const Font* used = UsedFont();
    if (!rect || !used || text_.empty())
        return;
    const TextLayoutResult& layout = Layout();
    // Laying out rendered every glyph into the atlas, so its texture is complete for this text.
    const Texture* atlas = texts->AtlasOf(*used);
    const GlyphSet* icons = glyphSet ? glyphSet : texts->defaultGlyphs;
    const Affine& toWorld = GetObject().LocalToWorld();
    const Rect box = rect->LocalRect();
    // Layout positions are offsets from the top left corner of the box, while the local rect has y
    // pointing up.
    const Vec2 topLeft{box.min.x, box.max.y};
    for (const PlacedGlyph& placed : layout.glyphs) {
        // Indices start at 0, so a count of 3 draws characters 0, 1 and 2.
        if (visible_ >= 0 && placed.character >= visible_)
            continue;
        // The list of looks may be shorter than the text; characters beyond it get the default
        // look.
        const CharacterLook look = static_cast<std::size_t>(placed.character) < looks_.size()
                                       ? looks_[static_cast<std::size_t>(placed.character)]
                                       : CharacterLook{};
        Color tint = placed.color * color;
        tint.a *= alpha * look.alpha;
        if (tint.a <= 0)
            continue;
        // Scaling about the centre lets a character grow or shrink in place, without shifting to
        // one side.
        const Rect scaled = Rect::FromCenter(placed.rect.Center() + look.offset, placed.rect.Size() * look.scale);
        const Rect local{topLeft + scaled.min, topLeft + scaled.max};
        // Italics lean by one pixel of the glyph's size from bottom to top.
        const Vec2 lean{placed.italic ? static_cast<float>(placed.scale) : 0.0f, 0};
        const auto emit = [&](const Texture* texture, Rect pixels, Vec2 shift) {
            UiQuad quad;
            quad.texture = texture;
            quad.corners = {toWorld.Point(local.min + shift), toWorld.Point(Vec2{local.max.x, local.min.y} + shift),
                            toWorld.Point(local.max + shift + lean),
                            toWorld.Point(Vec2{local.min.x, local.max.y} + shift + lean)};
            // Corners run bottom left, bottom right, top right, top left. Atlas rows count
            // downwards, so the bottom corners take the larger y, or glyphs would stand on their
            // heads.
            quad.uvs = {Vec2{pixels.min.x, pixels.max.y}, pixels.max, Vec2{pixels.max.x, pixels.min.y}, pixels.min};
            quad.color = tint;
            list.AddQuad(quad);
        };
        if (!placed.icon.empty()) {
            // An icon whose name is not in the set draws nothing, though the layout is left as it
            // is.
            const Sprite* sprite = icons ? icons->Find(placed.icon) : nullptr;
            if (sprite) {
                // Icons keep the sprite's own colours and take over only the alpha. The lambda
                // reads tint by reference, so white is swapped in for the call and the tint
                // swapped back after it.
                Color white = Color::White();
                white.a = tint.a;
                std::swap(tint, white);
                emit(sprite->texture, sprite->PixelRect(), {});
                std::swap(tint, white);
            }
            continue;
        }
        if (placed.underline) {
            // One row under the baseline, across the character's advance.
            const auto s = static_cast<float>(placed.scale);
            const float width = placed.glyph ? static_cast<float>(placed.glyph->advance) * s : placed.rect.Width() + s;
            // With y pointing up, scale 2 puts the line between 4 and 2 units below the baseline,
            // which leaves one glyph pixel free above it.
            const Rect line = Rect::FromSize(topLeft + Vec2{placed.rect.min.x, placed.baseline - 2 * s}, {width, s});
            UiQuad quad;
            quad.corners = {toWorld.Point(line.min), toWorld.Point(Vec2{line.max.x, line.min.y}),
                            toWorld.Point(line.max), toWorld.Point(Vec2{line.min.x, line.max.y})};
            quad.color = tint;
            list.AddQuad(quad);
        }
        const Vec2 at(placed.glyph->atlasPosition);
        const Rect pixels = Rect::FromSize(at, Vec2(placed.glyph->size));
        emit(atlas, pixels, {});
        // Bold draws the glyph a second time, moved right by one of its own pixels: a bitmap 5
        // wide shown 10 wide moves by 2.
        if (placed.bold)
            emit(atlas, pixels, {placed.rect.Width() / static_cast<float>(placed.glyph->size.x), 0});
    }
}

// Does not lay out first, so the texture holds just the glyphs rendered so far. Null when there is
// no font to use.
const Texture* Text::GlyphTexture() const {
    const Font* used = UsedFont();
    return used ? texts->AtlasOf(*used) : nullptr;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    texts->enabled.emplace_back(this);
}

void Text::OnDisable() {
    Graphic::OnDisable();
    // IfMade avoids creating the shared state just to remove a text from it. References whose text
    // is gone are dropped in the same pass.
    if (Texts* state = texts.IfMade())
        std::erase_if(state->enabled, [&](const Ref<Text>& text) { return !text || text.Get() == this; });
}

void Text::SetDefaultGlyphSet(GlyphSet* set) {
    if (texts->defaultGlyphs == set)
        return;
    texts->defaultGlyphs = set;
    // Icons may have other sizes in the new set.
    for (const Ref<Text>& text : texts->enabled)
        if (text && !text->glyphSet)
            text->Changed();
}

GlyphSet* Text::DefaultGlyphSet() {
    return texts->defaultGlyphs;
}

// Collects what can be read at present, in the order in which the texts were enabled. A text that
// shows nothing but icons yields an empty string and is left out.
std::vector<std::string> Text::VisibleTexts() {
    std::vector<std::string> shown;
    for (const Ref<Text>& text : texts->enabled)
        if (text && text->IsShown())
            if (std::string visible = text->VisibleText(); !visible.empty())
                shown.push_back(std::move(visible));
    return shown;
}

} // namespace Velmora
