#pragma once

#include <string>

namespace Velmora {

/// One entry of a string table, named in content: `{"table": "GameStrings", "key": "toggle_on"}`. An empty key
/// names nothing.
struct LocalizedString {
    std::string table = "GameStrings";
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    /// The entry in the selected locale, or "table/key" with a warning when it is missing; empty when it names
    /// nothing.
    std::string Text() const;
};

} // namespace Velmora
