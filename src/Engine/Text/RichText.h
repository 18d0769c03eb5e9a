#pragma once

#include "Engine/Core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Markup inside texts:
//
//     <color=#FF8000>hot</color>   <color=red>...</color>   a colour, by "#RRGGBB", "#RRGGBBAA" or a name
//     <b>strong</b>                drawn twice, one pixel apart
//     <i>leaning</i>  <u>lined</u>  slanted by a pixel; underlined
//     <size=16>big</size>          a pixel size; <size=200%> is relative
//     <icon=buttonSouth>           an inline sprite of the glyph set, as wide as it is high
//     <br>                         a line break
//     <name=value>  <name a b>     one of the caller's own tags (typewriter actions, pauses): not shown, not counted
//
// A tag that is never closed, a closing tag without an opening one, an unknown tag and a '<' without '>' are all
// shown as the plain text they are.

namespace Velmora {

struct RichCharacter {
    char32_t codepoint = 0;
    Color color;
    /// Pixel size; 0 is the text's own.
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// The glyph-set sprite shown in place of the character, for an icon.
    std::string icon;
};

/// One of the caller's own tags, at the character it comes before.
struct RichTag {
    int position = 0;
    std::string name;
    /// What follows '=' or the name, split at blanks: "<shake 2 fast>" gives {"2", "fast"}.
    std::vector<std::string> arguments;
};

struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<RichTag> tags;

    /// The characters as UTF-8, icons left out.
    std::string PlainText(int count = -1) const;
};

struct RichTextOptions {
    Color color;
    bool markup = true;
    /// Names the caller's own tags; others stay plain text.
    std::function<bool(std::string_view name)> isOwnTag;
};

RichText ParseRichText(std::string_view utf8, const RichTextOptions& options = {});

/// A colour by name ("red", "white", ...) or hex; nullopt for neither.
std::optional<Color> ParseColor(std::string_view text);

} // namespace Velmora
