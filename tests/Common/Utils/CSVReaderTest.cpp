/*
 * Pins down how CSV text is cut into rows and fields, using tables of inputs and expected results.
 * SplitLine handles one line and ReadCsv a whole text.
 */
#include "Common/Utils/CSVReader.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace Common::CSVReader;
using Fields = std::vector<std::string>;

using CSVReaderTest = GameTest;

TEST_F(CSVReaderTest, LinesSplitAtCommasOutsideQuotes) {
    struct Case {
        const char* line;
        Fields fields;
    };
    // Quotes are stripped from both ends of a field, even three in a row, while a doubled quote
    // inside stays doubled. A quote in the middle of a field does not shield the comma after it.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {R"("x, y",Title)", {"x, y", "Title"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {R"(""both""",b)", {"both", "b"}},
        {R"("say ""hi""",b)", {R"(say ""hi)", "b"}},
        {R"("a""b",c)", {R"(a""b)", "c"}},
        {"a, b", {"a", " b"}},
        {"alone", {"alone"}},
        {R"(a"b,c)", {R"(a"b)", "c"}},
        {"", {""}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(SplitLine(test.line), test.fields) << test.line;
}

TEST_F(CSVReaderTest, EveryLineEndEndsARow) {
    struct Case {
        const char* text;
        std::vector<Fields> rows;
    };
    // Rows are cut before quotes are considered, so a line break inside quotes still ends the row.
    // A closing line end adds no row, but a blank line gives one empty field.
    const Case cases[] = {
        {"a\nb", {{"a"}, {"b"}}},
        {"a\nb\n", {{"a"}, {"b"}}},
        {"a\r\nb", {{"a"}, {"b"}}},
        {"a\rb", {{"a"}, {"b"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a\r\rb", {{"a"}, {""}, {"b"}}},
        {"", {}},
        {"\"x,\ny\",z", {{"x", ""}, {"y", "z"}}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ReadCsv(test.text), test.rows) << test.text;
}

} // namespace
} // namespace Velmora
