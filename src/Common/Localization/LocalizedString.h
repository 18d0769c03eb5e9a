#pragma once

#include <string>

namespace Velmora::Common {

/// An entry of a string table, authored as `{"table": "GameStrings", "key": "quit_title"}`.
struct LocalizedString {
    std::string table = "GameStrings";
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    /// The current translation; "table/key" with a warning when the entry is missing.
    std::string GetLocalizedString() const;
};

} // namespace Velmora::Common
