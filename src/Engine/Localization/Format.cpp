/*
 * Turns numbers, dates and other values into text and fills the placeholders of a string with
 * them. FormatString walks the pattern once and hands each positional argument to
 * FormatArgument::ToText, which chooses by the held type between plain text, FormatDate and
 * FormatNumber. FormatNumber tries the one-letter standard patterns first and falls back to the
 * custom digit patterns. The fixed and custom forms build their digits from the magnitude and add
 * the minus last, so that padding and grouping never meet a sign.
 */
#include "Engine/Localization/Format.h"

#include "Engine/Core/Errors.h"

#include <cmath>
#include <ctime>

namespace Velmora {
namespace {

constexpr int DefaultDecimals = 2;

// Expects bare digits, without sign or decimal point. A comma goes in wherever the digits still to
// come are a multiple of three: "1234567" gets one with 6 left and one with 3 left, giving
// "1,234,567".
std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Fixed(double magnitude, int decimals) {
    return fmt::format("{:.{}f}", magnitude, decimals);
}

// `text` is made from the magnitude. When rounding has left nothing but zeros the minus is
// dropped, so -0.001 as F2 reads "0.00" and not "-0.00".
std::string WithSign(double value, std::string text) {
    const bool allZero = text.find_first_not_of("0.,%") == std::string::npos;
    return value < 0 && !allZero ? "-" + text : text;
}

std::string Shortest(double value, bool isWhole) {
    if (isWhole)
        return fmt::format("{}", static_cast<std::int64_t>(value));
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(value))
        return "NaN";
    // Whole values print as integers, which also turns -0.0 into "0". Below 1e15 the cast to 64
    // bits can't overflow; infinities and NaN have already returned.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return fmt::format("{}", static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

// Reads a letter, in either case, and an optional count. No result means that this isn't a
// standard pattern, and FormatNumber then tries it as a custom one. The pattern must not be empty,
// since its first character is read straight away.
std::optional<std::string> Standard(double value, std::string_view pattern, bool isWhole) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    const std::string_view count = pattern.substr(1);
    // Two digits at most, which also keeps stoi within range; "F2x" or "F100" is turned away here.
    if (count.find_first_not_of("0123456789") != std::string_view::npos || count.size() > 2)
        return std::nullopt;
    const int digits = count.empty() ? -1 : std::stoi(std::string(count));
    const double magnitude = std::abs(value);
    switch (kind) {
    case 'D': {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        std::string text = fmt::format("{}", static_cast<std::int64_t>(std::nearbyint(magnitude)));
        // Zeros go in before the sign, so the minus doesn't count as a digit: -7 as D4 reads
        // "-0007".
        if (digits > static_cast<int>(text.size()))
            text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
        return WithSign(value, text);
    }
    case 'F':
        return WithSign(value, Fixed(magnitude, digits < 0 ? DefaultDecimals : digits));
    case 'N': {
        std::string text = Fixed(magnitude, digits < 0 ? DefaultDecimals : digits);
        const std::size_t point = text.find('.');
        // Only the part before the point is grouped: -1234.5 as N1 goes from "1234.5" to "1,234"
        // plus ".5" and ends as "-1,234.5". With N0 there is no point and the whole text is
        // grouped.
        std::string whole = GroupThousands(text.substr(0, point));
        return WithSign(value, point == std::string::npos ? whole : whole + text.substr(point));
    }
    case 'P':
        return WithSign(value, Fixed(magnitude * 100, digits < 0 ? DefaultDecimals : digits) + "%");
    case 'X':
        // The cast cuts off any fraction, so 255.9 gives "FF". A negative number keeps its minus,
        // as -255 gives "-FF".
        return fmt::format("{:X}", static_cast<std::int64_t>(value));
    case 'G':
        return Shortest(value, isWhole);
    default:
        return std::nullopt;
    }
}

// Splits the pattern at its first and last digit place; what lies outside is copied around the
// number. The pattern must hold at least one "0" or "#", which FormatNumber checks before calling.
std::string Custom(double value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    const std::size_t last = pattern.find_last_of("0#");
    const std::string_view before = pattern.substr(0, first);
    const std::string_view after = pattern.substr(last + 1);
    const std::string_view body = pattern.substr(first, last + 1 - first);
    const std::size_t point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);

    const auto required = [](std::string_view part) {
        return static_cast<int>(std::count(part.begin(), part.end(), '0'));
    };
    const int maxDecimals =
        static_cast<int>(std::count_if(fraction.begin(), fraction.end(), [](char c) { return c == '0' || c == '#'; }));
    // The percent sign scales the value, and one written after the digits is printed as part of
    // `after`: 0.5 with "0%" reads "50%".
    const bool percent = pattern.find('%') != std::string_view::npos;
    const double magnitude = std::abs(value) * (percent ? 100 : 1);

    std::string text = Fixed(magnitude, maxDecimals);
    std::string integer = text.substr(0, text.find('.'));
    std::string decimals = maxDecimals > 0 ? text.substr(text.find('.') + 1) : std::string();
    // The number was rounded to the most decimals allowed; now zeros go from the end until only
    // the required ones are left. With "0.##", 1.5 becomes "1.50" and then "1.5", and 2 loses both
    // zeros and its point.
    while (static_cast<int>(decimals.size()) > required(fraction) && !decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    // Without a required whole digit a lone zero disappears: 0.5 with "#.##" reads ".5".
    if (integer == "0" && required(whole) == 0)
        integer.clear();
    // Padding comes before grouping, so that the added zeros are grouped too: 7 with "0,000"
    // becomes "0007" and then "0,007".
    if (static_cast<int>(integer.size()) < required(whole))
        integer.insert(0, static_cast<std::size_t>(required(whole)) - integer.size(), '0');
    if (whole.find(',') != std::string_view::npos)
        integer = GroupThousands(integer);
    std::string number = decimals.empty() ? integer : integer + "." + decimals;
    // Zero with "#" alone has lost all its digits by now and would print as nothing.
    if (number.empty())
        number = "0";
    return WithSign(value, std::string(before) + number + std::string(after));
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern, bool isWhole) {
    if (pattern.empty())
        return Shortest(value, isWhole);
    // Dealt with before any pattern, because these values can't be cast to an integer.
    if (std::isnan(value) || std::isinf(value))
        return Shortest(value, false);
    // A first letter alone doesn't make a standard pattern: "Lv 0" is refused by Standard and goes
    // on to Custom, where 7 gives "Lv 7".
    if (std::isalpha(static_cast<unsigned char>(pattern[0])))
        if (auto standard = Standard(value, pattern, isWhole))
            return *standard;
    // A pattern without a digit place is its own result, whatever the number.
    if (pattern.find_first_of("0#") == std::string_view::npos)
        return std::string(pattern);
    return Custom(value, pattern);
}

std::string FormatDate(std::chrono::system_clock::time_point date, std::string_view pattern) {
    if (pattern.empty())
        pattern = "yyyy-MM-dd HH:mm";
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count() % 1000;
    struct Part {
        std::string_view token;
        int value;
        int digits;
    };
    // The first match wins, so a longer token has to stand before its shorter form. With "M" ahead
    // of "MM", March would print as "33" instead of "03".
    const Part parts[] = {
        {"yyyy", local.tm_year + 1900, 4},
        {"yy", (local.tm_year + 1900) % 100, 2},
        {"MM", local.tm_mon + 1, 2},
        {"M", local.tm_mon + 1, 1},
        {"dd", local.tm_mday, 2},
        {"d", local.tm_mday, 1},
        {"HH", local.tm_hour, 2},
        {"H", local.tm_hour, 1},
        {"mm", local.tm_min, 2},
        {"ss", local.tm_sec, 2},
        {"fff", static_cast<int>(millis), 3},
    };
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const auto part = std::find_if(std::begin(parts), std::end(parts),
                                       [&](const Part& p) { return pattern.substr(at, p.token.size()) == p.token; });
        // A character that starts no token stands for itself.
        if (part == std::end(parts)) {
            out += pattern[at++];
            continue;
        }
        // `digits` is a least width, not a limit: "M" prints 3 as "3" and 11 as "11".
        out += fmt::format("{:0{}}", part->value, part->digits);
        at += part->token.size();
    }
    return out;
}

std::optional<double> FormatArgument::Number() const {
    return std::visit(
        [](const auto& value) -> std::optional<double> {
            using T = std::decay_t<decltype(value)>;
            // Text gives no number even when it consists of digits; it is not parsed.
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, Date>)
                return std::nullopt;
            else
                return static_cast<double>(value);
        },
        value_);
}

std::string FormatArgument::ToText(std::string_view pattern) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // A float without a pattern is printed as a float: widened to double first, 0.1f would
            // show as 0.10000000149011612. Whole numbers pass a flag along, so that the empty
            // pattern prints them as integers.
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_same_v<T, Date>)
                return FormatDate(value, pattern);
            else if constexpr (std::is_same_v<T, float>)
                return pattern.empty() ? fmt::format("{}", value) : FormatNumber(value, pattern);
            else
                return FormatNumber(static_cast<double>(value), pattern, std::is_same_v<T, std::int64_t>);
        },
        value_);
}

namespace {

// At most three digits, so stoul can't overflow. A longer number is no index, and FormatString
// leaves its placeholder as written.
bool IsIndex(std::string_view text) {
    return !text.empty() && text.size() < 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

} // namespace

std::string FormatString(std::string_view pattern, std::span<const FormatArgument> arguments,
                         const std::function<std::string(std::string_view, std::string_view)>& variable) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are looked for before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is read.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        // A "{" that is never closed and a single "}" are both copied as they are.
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // Only the first colon separates, so a format may contain more: "{0:HH:mm}" has the head
        // "0" and the format "HH:mm".
        const std::size_t colon = inside.find(':');
        const std::string_view head = inside.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        const std::size_t dot = head.find('.');
        if (IsIndex(head)) {
            const std::size_t index = std::stoul(std::string(head));
            if (index >= arguments.size())
                throw ArgumentError("The placeholder {{{}}} has no argument ({} given)", head, arguments.size());
            out += arguments[index].ToText(format);
        } else if (IsName(head) && dot != std::string_view::npos && dot > 0 && variable) {
            // The first dot separates group from name: "a.b.c" asks for "b.c" in group "a".
            // Without a `variable` function such a placeholder stays as written.
            out += variable(head.substr(0, dot), head.substr(dot + 1));
        } else {
            out += pattern.substr(i, close - i + 1);
        }
        // Continues behind the closing brace, once the loop has added its one. Inserted text is
        // not scanned again, so braces inside an argument stay plain text.
        i = close;
    }
    return out;
}

} // namespace Velmora
