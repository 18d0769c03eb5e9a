/*
 * Checks the text that HvxDebugging builds for a log line and the level and tint it is logged
 * with. Format patterns are matched against FormatLogMessage directly, while the logging calls are
 * judged by the lines they leave in LogLines and by the counts from Logged.
 */
#include "Support/GameTest.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Utils/StringExtensions.h"

#include <regex>

namespace Velmora {

using namespace Common;

using HvxDebuggingTest = GameTest;

namespace {
const std::string Time = R"(\[\d\d:\d\d:\d\d\.\d\d\d\])";
}

TEST_F(HvxDebuggingTest, LinesCarryTagTimeAndCategory) {
    struct Case {
        HvxDebugging::Category category;
        std::string pattern;
    };
    // A default Category leaves the bracket out and puts two spaces after the time, whereas an
    // empty string still counts as a category and prints [].
    for (const Case& test : std::vector<Case>{
             {{}, R"(\[HVX\] )" + Time + "  Starting Room Flow"},
             {"Room Flow", R"(\[HVX\] )" + Time + R"( \[Room Flow\] Starting Room Flow)"},
             {"", R"(\[HVX\] )" + Time + R"( \[\] Starting Room Flow)"},
         }) {
        const std::string line = HvxDebugging::FormatLogMessage("Starting Room Flow", test.category);
        EXPECT_TRUE(std::regex_match(line, std::regex(test.pattern))) << line;
    }
}

TEST_F(HvxDebuggingTest, WarningsAndErrorsGoOutAtTheirLevel) {
    HvxDebugging::LogWarning("careful", nullptr, "Room Flow");
    ExpectError("broken");
    HvxDebugging::LogError("broken");
    // Stops the test when the line is missing, because the result of find_if below is dereferenced
    // unchecked.
    ASSERT_EQ(Logged("careful"), 1);
    const std::string& warning = *std::find_if(LogLines().begin(), LogLines().end(), [](const std::string& line) {
        return line.find("careful") != std::string::npos;
    });
    EXPECT_TRUE(std::regex_search(warning, std::regex(R"(\[HVX\] )" + Time + R"( \[Room Flow\] careful$)")));
}

TEST_F(HvxDebuggingTest, AssertWarningTintsOnlyFailuresAndAssertSaysNothing) {
    HvxDebugging::AssertWarning(true, "fine");
    HvxDebugging::AssertWarning(false, "off");
    HvxDebugging::Assert(false, "silent");
    EXPECT_EQ(Logged("fine"), 0);
    EXPECT_EQ(Logged("silent"), 0);
    ASSERT_EQ(Logged("off"), 1);
    EXPECT_EQ(Logged("<color=#FF7326>[HVX] "), 1);
    EXPECT_EQ(Logged(" off</color>"), 1);
}

TEST_F(HvxDebuggingTest, ColoursBecomeSixUpperCaseDigitsRoundedHalfToEven) {
    EXPECT_EQ(WithColor("abc", {1, 0, 0, 1}), "<color=#FF0000>abc</color>");
    // Alpha has no place in the six digits, so a fully transparent red reads the same as an opaque
    // one.
    EXPECT_EQ(WithColor("abc", {1, 0, 0, 0}), "<color=#FF0000>abc</color>");
    // 0.5 * 255 = 127.5 goes to 128; channels outside 0..1 are clamped.
    EXPECT_EQ(ToHexRgb({0.5f, 2, -1, 1}), "80FF00");
    EXPECT_EQ(ToHexRgb(HvxDebugging::WarningOrange), "FF7326");
}

} // namespace Velmora
