#include "Engine/Text/Text.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/UI/Canvas.h"

namespace Velmora {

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

struct Texts {
    std::vector<Ref<Text>> enabled;
    GlyphSet* defaultGlyphs = nullptr;
};

EngineLocal<Texts> texts;

} // namespace

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    fontSize = size;
    Changed();
}

void Text::SetFontStyle(Style style) {
    fontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    alignment = value;
    Changed();
}

void Text::SetVisibleCharacters(int count) {
    visible_ = count;
}

void Text::Changed() {
    stale_ = true;
    if (const RectTransform* rect = RectOrNull())
        const_cast<RectTransform*>(rect)->MarkDirty();
}

const Font* Text::UsedFont() const {
    if (font)
        return font;
    static EngineLocal<const Font*> fallback;
    if (!*fallback)
        *fallback = Content::Load<Font>(Font::DefaultPath);
    return *fallback;
}

const TextLayoutResult& Text::Layout() const {
    const RectTransform* rect = RectOrNull();
    const Vec2 box = rect ? rect->Size() : Vec2();
    if (stale_ || box.x != laidWidth_ || box.y != laidHeight_) {
        RichTextOptions options{Color::White(), richText, ownTags};
        TextStyle style{UsedFont(), fontSize, alignment, wrap, lineSpacing, fontStyle == Style::Bold};
        layout_ = LayoutText(ParseRichText(text_, options), style, box.x, box.y);
        laidWidth_ = box.x;
        laidHeight_ = box.y;
        stale_ = false;
    }
    return layout_;
}

LayoutSizes Text::SizesOn(Axis axis) const {
    if (axis == Axis::Horizontal) {
        RichTextOptions options{Color::White(), richText, ownTags};
        TextStyle style{UsedFont(), fontSize, alignment, false, lineSpacing, fontStyle == Style::Bold};
        const float width = LayoutText(ParseRichText(text_, options), style, 0).size.x;
        return {0, width, -1};
    }
    return {0, Layout().size.y, -1};
}

std::string Text::VisibleText() const {
    return Layout().rich.PlainText(visible_);
}

bool Text::IsShown() const {
    if (!IsActiveAndEnabled() || color.a <= 0 || visible_ == 0)
        return false;
    return CanvasGroup::AlphaOf(GetObject()) > 0;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    texts->enabled.emplace_back(this);
}

void Text::OnDisable() {
    Graphic::OnDisable();
    if (Texts* state = texts.IfMade())
        std::erase_if(state->enabled, [&](const Ref<Text>& text) { return !text || text.Get() == this; });
}

void Text::SetDefaultGlyphSet(GlyphSet* set) {
    texts->defaultGlyphs = set;
}

GlyphSet* Text::DefaultGlyphSet() {
    return texts->defaultGlyphs;
}

std::vector<std::string> Text::VisibleTexts() {
    std::vector<std::string> shown;
    for (const Ref<Text>& text : texts->enabled)
        if (text && text->IsShown())
            if (std::string visible = text->VisibleText(); !visible.empty())
                shown.push_back(std::move(visible));
    return shown;
}

} // namespace Velmora
