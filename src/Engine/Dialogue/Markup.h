#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/OrderedMap.h"

#include <string>
#include <vector>

namespace Velmora {

/// A span of a line marked up in square brackets: "[wave]hello[/wave]", "[pause=0.5/]", "[b size=2]...[/]".
/// "Name: text" at the start of a line gives the span "character" with the property "name".
struct MarkupAttribute {
    std::string name;
    /// In characters (code points) of the plain text.
    int position = 0;
    int length = 0;
    OrderedMap<std::string, std::string> properties;
};

struct MarkupParseResult {
    /// The text without its markup.
    std::string text;
    std::vector<MarkupAttribute> attributes;

    const MarkupAttribute* Find(std::string_view name) const;
    /// The text with an attribute's span cut out, such as the speaker's name.
    std::string TextWithout(const MarkupAttribute& attribute) const;
};

struct MarkupError : Error {
    using Error::Error;
};

/// Reads the markup of a line. "\[" and "\]" stand for brackets; an unclosed or unopened tag throws MarkupError.
MarkupParseResult ParseMarkup(std::string_view line);

} // namespace Velmora
