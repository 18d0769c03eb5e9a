#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace Velmora {

class Sprite;

/// Sprites that texts show inline by name: "<icon=buttonSouth>". One set is the default; a text may name its own.
class GlyphSet : public Asset {
public:
    OrderedMap<std::string, Sprite*> sprites;

    /// Null when the set lacks the name.
    Sprite* Find(std::string_view name) const;
};

/// How one character looks beyond its place: what typewriters animate.
struct CharacterLook {
    float alpha = 1;
    Vec2 offset;
    float scale = 1;
};

/// Text with markup (RichText.h) in its rectangle. Under a canvas it is drawn with the UI, in screen pixels; elsewhere
/// it stands in the world at its object, `pixelsPerUnit` pixels to a world unit. It tells layout its size: the width
/// of its longest line, and the height of its lines at the width that layout gave it. Change its fields through the
/// setters, or call Refresh after writing them, so that it is set again.
class Text : public Graphic, public LayoutSource {
public:
    /// How all of it is drawn, beyond what markup says.
    struct FontStyle {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const FontStyle&) const = default;
    };

    /// The font at Font::DefaultPath when not set.
    Font* font = nullptr;
    /// Pixel size; 0 is the font's own.
    float fontSize = 0;
    FontStyle fontStyle;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 0;
    /// Null for the default set (SetDefaultGlyphSet).
    GlyphSet* glyphSet = nullptr;
    float pixelsPerUnit = 16;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetFontSize(float size);
    void SetFontStyle(FontStyle style);
    void SetAlignment(TextAnchor value);
    /// Sets the text again after its fields were written directly.
    void Refresh() { Changed(); }

    /// Characters from this index on are hidden; -1 shows all. Typewriters set it.
    int VisibleCharacters() const { return visible_; }
    void SetVisibleCharacters(int count);
    /// Per character, for effects; empty is the plain look.
    std::vector<CharacterLook>& Looks() { return looks_; }

    /// Tags that are not the text's own markup but a caller's (typewriter actions); set before SetText.
    std::function<bool(std::string_view)> ownTags;

    /// The layout at the current width, brought up to date.
    const TextLayoutResult& Layout() const;
    int CharacterCount() const { return Layout().characterCount; }
    /// The text without markup, up to the visible characters.
    std::string VisibleText() const;
    /// Active, not faded out by its colour or canvas groups, not hidden by a typewriter or a mask.
    bool IsShown() const;

    LayoutSizes SizesOn(Axis axis) const override;
    void Draw(UiDrawList& list, float alpha) const override;
    /// The texture that its glyphs are drawn from.
    const Texture* GlyphTexture() const;

    static void SetDefaultGlyphSet(GlyphSet* set);
    static GlyphSet* DefaultGlyphSet();
    /// The visible text of every shown Text, in no set order: what a player could read now.
    static std::vector<std::string> VisibleTexts();

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
    const Font* UsedFont() const;
    std::function<std::optional<Vec2>(std::string_view)> IconSizes() const;
    void Changed();

    std::string text_;
    int visible_ = -1;
    std::vector<CharacterLook> looks_;
    mutable TextLayoutResult layout_;
    mutable bool stale_ = true;
    /// The width of its longest line without wrapping, or -1 until it is measured.
    mutable float naturalWidth_ = -1;
    mutable float laidWidth_ = -1;
    mutable float laidHeight_ = -1;
};

} // namespace Velmora
