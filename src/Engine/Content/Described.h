#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What a header needs in order to have its types described. The description itself is in Engine/Content/Type.h.

namespace Velmora {

template <class T>
struct Describer;

/// An enumeration's names and values.
struct EnumInfo {
    std::vector<std::string> names;
    std::vector<std::int64_t> values;

    template <class Enum>
    EnumInfo(std::initializer_list<Enum> members, std::string_view commaSeparatedNames)
        : names(SplitNames(commaSeparatedNames)) {
        for (const Enum member : members)
            values.push_back(static_cast<std::int64_t>(member));
    }

    /// The number as text when it has no name.
    std::string NameOf(std::int64_t value) const;

private:
    static std::vector<std::string> SplitNames(std::string_view text);
};

template <class Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

} // namespace Velmora

/// Inside a class, lets its VELMORA_TYPE description reach private members.
#define VELMORA_DESCRIBED                                                                                              \
    template <class>                                                                                                   \
    friend struct ::Velmora::Describer

/// Lets content give an enumeration by name; saves hold its number. Write it in the enumeration's namespace, after
/// the enclosing class if there is one: `VELMORA_ENUM(Gate::Axis, Horizontal, Vertical);`
#define VELMORA_ENUM(Enum, ...)                                                                                        \
    [[maybe_unused]] inline const ::Velmora::EnumInfo& DescribeEnum(Enum) {                                            \
        using enum Enum;                                                                                               \
        static const ::Velmora::EnumInfo describedMembers({__VA_ARGS__}, #__VA_ARGS__);                                \
        return describedMembers;                                                                                       \
    }                                                                                                                  \
    static_assert(true)
