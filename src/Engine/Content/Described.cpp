/*
 * Turns an enumeration's values into names and splits the comma-separated text those names come
 * from.
 */
#include "Engine/Content/Described.h"

#include <algorithm>

namespace Velmora {

std::string EnumInfo::NameOf(std::int64_t value) const {
    const auto found = std::find(values.begin(), values.end(), value);
    // Values and names are matched by index; a value with no name at its index is given as its
    // number.
    if (found == values.end() || static_cast<std::size_t>(found - values.begin()) >= names.size())
        return std::to_string(value);
    return names[static_cast<std::size_t>(found - values.begin())];
}

std::vector<std::string> EnumInfo::SplitNames(std::string_view text) {
    std::vector<std::string> split;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view name = text.substr(0, comma);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        // An empty name between two commas is kept, so later names keep their index.
        split.emplace_back(name);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return split;
}

} // namespace Velmora
