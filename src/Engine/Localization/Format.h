#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Velmora {

/// One value handed to a formatted string: text, a whole number, a float, a truth value or a date.
class FormatArgument {
public:
    using Date = std::chrono::system_clock::time_point;
    using Value = std::variant<std::string, std::int64_t, float, double, bool, Date>;

    FormatArgument(std::string text) : value_(std::move(text)) {}
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const char* text) : value_(std::string(text)) {}
    FormatArgument(bool truth) : value_(truth) {}
    FormatArgument(float number) : value_(number) {}
    FormatArgument(double number) : value_(number) {}
    FormatArgument(Date date) : value_(date) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArgument(T number) : value_(static_cast<std::int64_t>(number)) {}

    const Value& Get() const { return value_; }
    /// As a number, when it is one.
    std::optional<double> Number() const;
    /// Formatted by a number or date pattern (see FormatNumber, FormatDate); text and truth values ignore it.
    std::string ToText(std::string_view pattern = {}) const;

private:
    Value value_;
};

/// Formats a number by a pattern, without the C locale:
///     D4  whole, at least 4 digits       F2  fixed, 2 decimals (F alone: 2)    N1  like F, with "," between thousands
///     P0  percent                        X   hexadecimal                        G / empty   the shortest exact form
///     custom: "0" a required digit, "#" an optional one, "." the decimal point, "," thousands, "%" percent, and any
///     other character as written: "00" pads to two digits, "0.##" keeps up to two decimals, "#,##0" groups.
/// Halves round to even.
std::string FormatNumber(double value, std::string_view pattern, bool isWhole = false);

/// Formats a date in local time by a pattern: yyyy yy MM M dd d HH H mm ss fff stand for its parts, any other
/// character for itself. The empty pattern is "yyyy-MM-dd HH:mm".
std::string FormatDate(std::chrono::system_clock::time_point date, std::string_view pattern);

/// Fills a string's placeholders:
///     {0}  {1:0.00}      the positional arguments, with an optional number pattern
///     {group.name}       a named variable, answered by `variable` (see Variables.h); an unknown one throws
///     {{  }}             literal braces
/// A bad index throws ArgumentError; a brace that opens no placeholder is kept as written.
std::string
FormatString(std::string_view pattern, std::span<const FormatArgument> arguments,
             const std::function<std::string(std::string_view group, std::string_view name)>& variable = {});

} // namespace Velmora
