/*
 * Pins down the text readers that bindings rely on: splitting a control path into layout, device
 * usage and steps, matching names against star patterns, and reading lists of named calls with
 * parameters. Malformed text must surface as ContentError, so that callers can tell bad content
 * from other failures.
 */
#include "Engine/Input/ControlPath.h"
#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

namespace Velmora::Detail {
namespace {

TEST(ControlPathTest, ReadsLayoutUsageAndSteps) {
    const ControlPath path = ControlPath::Parse("<Gamepad>{OnScreen}/leftStick/up");
    EXPECT_EQ(path.layout, "Gamepad");
    EXPECT_EQ(path.deviceUsage, "OnScreen");
    EXPECT_EQ(path.steps, (std::vector<std::string>{"leftStick", "up"}));
    EXPECT_TRUE(ControlPath::Parse("<Keyboard>").steps.empty());
}

TEST(ControlPathTest, RejectsPathsWithoutDevice) {
    for (const char* text : {"", "leftStick", "<>/a", "<Gamepad/a", "<Gamepad>//a", "<Gamepad>{OnScreen/a"})
        EXPECT_THROW(ControlPath::Parse(text), ContentError) << text;
}

// A star stands for any run of characters, the empty run too, and the pattern must cover the whole
// text: a*c takes abbc but not abcd, whose d is left over.
TEST(ControlPathTest, GlobMatchesStarsWithoutCase) {
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"touch*", "touch3", true},
        {"touch*", "touch", true},
        {"touch*", "tuch3", false},
        {"*", "", true},
        {"a*c", "abbc", true},
        {"a*c", "abcd", false},
        {"Gamepad", "gamepad", true},
        {"x", "xy", false},
        {"*stick*", "leftStickPress", true},
    };
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(Glob(pattern, text), matches) << pattern << " " << text;
}

TEST(ControlPathTest, ReadsParameterLists) {
    const auto list = ParseParameterList(" Hold(duration=0.5, pressPoint = 0.3) ,Press ");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Hold");
    EXPECT_FLOAT_EQ(list[0].Number("duration", 1), 0.5f);
    EXPECT_FLOAT_EQ(list[0].Number("pressPoint", 1), 0.3f);
    // Number's second argument is the fallback for a parameter that is not given, so the 1 passed
    // above must lose to the written values.
    EXPECT_FLOAT_EQ(list[0].Number("missing", 7), 7.0f);
    EXPECT_EQ(list[1].name, "Press");
    EXPECT_TRUE(ParseParameterList("").empty());
    for (const char* bad : {"Hold(duration", "Hold(duration)", "(x=1)", "Hold(x=1) Press"})
        EXPECT_THROW(ParseParameterList(bad), ContentError) << bad;
    EXPECT_THROW(ParseParameterList("Hold(duration=long)")[0].Number("duration", 0), ContentError);
}

} // namespace
} // namespace Velmora::Detail
