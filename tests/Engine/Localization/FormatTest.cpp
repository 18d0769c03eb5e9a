/*
 * Checks the formatter at three levels: single numbers against a pattern, whole strings with
 * positional arguments, and strings whose placeholders name variables. Numbers run through a table
 * of value, pattern and expected text. The string tests pass an argument list, and for named
 * variables a callback that turns a group and a name into text.
 */
#include "Engine/Localization/Format.h"
#include "Engine/Core/Errors.h"

#include <ctime>

#include <gtest/gtest.h>

namespace Velmora {
namespace {

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumberTest, FollowsStandardAndCustomPatterns) {
    // Ties under F0 go to the even digit, so 2.5 gives 2 and 3.5 gives 4. A negative value that
    // rounds to zero drops its sign: -0.001 under 0.00 prints 0.00.
    const NumberCase cases[] = {
        {7, "D2", "07"},
        {-7, "D3", "-007"},
        {3.14159, "F2", "3.14"},
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {1234567.5, "N1", "1,234,567.5"},
        {0.256, "P0", "26%"},
        {255, "X", "FF"},
        {2.0, "", "2"},
        {0.1, "G", "0.1"},
        {5, "00", "05"},
        {12.5, "0.##", "12.5"},
        {12, "0.##", "12"},
        {12.345, "0.00", "12.35"},
        {0.5, "#.0", ".5"},
        {1234, "#,##0", "1,234"},
        {0.75, "0%", "75%"},
        {-0.001, "0.00", "0.00"},
        {3, "x0 coins", "x3 coins"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
}

TEST(FormatStringTest, FillsPositionalArgumentsAndKeepsStrayBraces) {
    // Four arguments make 0 to 3 the valid indices, so {4} below is the first one out of range and
    // throws.
    const FormatArgument arguments[] = {3, 0.5f, "jade key", true};
    EXPECT_EQ(FormatString("{2} x{0}", arguments), "jade key x3");
    EXPECT_EQ(FormatString("{1:0%} done, {3}", arguments), "50% done, True");
    EXPECT_EQ(FormatString("{0:00}/{0:D3}", arguments), "03/003");
    // Doubled braces collapse to single ones, while a brace around something that is neither an
    // index nor a variable stays as written.
    EXPECT_EQ(FormatString("{{0}} and { lone }", arguments), "{0} and { lone }");
    EXPECT_EQ(FormatString("open {", arguments), "open {");
    EXPECT_THROW(FormatString("{4}", arguments), ArgumentError);
}

TEST(FormatStringTest, WritesDatesInLocalTimeByPattern) {
    std::tm moment{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 4;
    moment.tm_hour = 7;
    moment.tm_min = 5;
    moment.tm_sec = 9;
    // A negative value lets mktime work out whether daylight saving applies; a fixed 0 could shift
    // the hour in some time zones.
    moment.tm_isdst = -1;
    // mktime yields whole seconds, so the milliseconds are added afterwards; fff pads them to 042.
    const auto date = std::chrono::system_clock::from_time_t(std::mktime(&moment)) + std::chrono::milliseconds(42);
    const FormatArgument arguments[] = {date};
    EXPECT_EQ(FormatString("{0}", arguments), "2026-03-04 07:05");
    EXPECT_EQ(FormatString("{0:dd/MM/yy H:mm:ss.fff}", arguments), "04/03/26 7:05:09.042");
    EXPECT_EQ(FormatString("{0:d.M.yyyy}", arguments), "4.3.2026");
}

TEST(FormatStringTest, AsksForNamedVariables) {
    const auto variable = [](std::string_view group, std::string_view name) {
        return std::string(group) + ":" + std::string(name);
    };
    // The name is split at its dot before the callback is asked; without a dot the text is kept,
    // braces included.
    EXPECT_EQ(FormatString("Press {controls.jump}!", {}, variable), "Press controls:jump!");
    EXPECT_EQ(FormatString("{nodot}", {}, variable), "{nodot}");
}

} // namespace
} // namespace Velmora
