#pragma once

#include "Engine/Content/Described.h"

#include <optional>
#include <string>

namespace Velmora {

/// A reference to one entry of a string table, as content writes it: { "table": "GameStrings", "key": "quit" }.
struct LocalizedString {
    std::string table = "GameStrings";
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    /// The entry in the selected locale; nullopt when it is missing or the reference is empty.
    std::optional<std::string> TryTranslate() const;
    /// The entry, or "table/key" with a warning when it is missing; "" for an empty reference.
    std::string GetLocalizedString() const;

    bool operator==(const LocalizedString&) const = default;
};

} // namespace Velmora
