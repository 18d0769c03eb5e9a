/*
 * Checks the dialogue compiler and the markup parser directly, without a running game. Faulty
 * scripts go through one parameterized test that looks at the first reported line and message,
 * while a separate test covers several mistakes in one script. The markup test follows a single
 * line from its tags to plain text, attributes and positions, then feeds in text that must be
 * refused.
 */
#include "Engine/Dialogue/DialogueScript.h"
#include "Engine/Dialogue/Markup.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

struct BrokenScript {
    const char* script;
    int line;
    const char* message;

    // GoogleTest finds this overload through the type and uses it to print the parameter, so a
    // failing case shows its expected message instead of raw bytes.
    friend void PrintTo(const BrokenScript& broken, std::ostream* out) { *out << broken.message; }
};

class DialogueScriptMistakes : public testing::TestWithParam<BrokenScript> {};

TEST_P(DialogueScriptMistakes, AreReportedWithTheirLines) {
    std::vector<Dialogue::CompileError> errors;
    const Dialogue::Program program = Dialogue::Compile(GetParam().script, "dialogue/broken.dlg", errors);
    // Has to stop the test when it fails, because the checks below read the first error.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].line, GetParam().line);
    // Looks for a fragment, so the rest of the message may change without breaking the case.
    EXPECT_NE(errors[0].message.find(GetParam().message), std::string::npos) << errors[0].message;
    EXPECT_TRUE(program.nodes.empty()) << "a node with a mistake is left out";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogue, DialogueScriptMistakes,
    testing::Values(BrokenScript{"Ren: Hi.", 1, "only declarations may come before"},
                    BrokenScript{"=== A\nRen: Hi.\n    Ren: Indented.", 3, "indented more"},
                    BrokenScript{"=== A\nelse\n    Ren: Hi.", 2, "follows no \"if\""},
                    BrokenScript{"=== A\nif $x >\n    Ren: Hi.", 2, "ends where a value was expected"},
                    BrokenScript{"=== A\n<<wait 1", 2, "ends with \">>\""},
                    BrokenScript{"=== A\nRen: {$x", 2, "never closed"},
                    BrokenScript{"=== A\nset gold = 1", 2, "set $name = value"},
                    BrokenScript{"=== A\n-> (if true)", 2, "the choice has no text"},
                    BrokenScript{"=== A\njump", 2, "needs the name of a node"},
                    BrokenScript{"=== A\nRen: {\"open}", 2, "never closed"},
                    BrokenScript{"=== A\nRen: {((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1}", 2,
                                 "nested too deeply"},
                    BrokenScript{"=== A b\nRen: Hi.", 1, "is no node name"}));

TEST(DialogueScript, DeclarationsAndRepeatedNodesAreChecked) {
    std::vector<Dialogue::CompileError> errors;
    const Dialogue::Program program =
        Dialogue::Compile("declare $a = 1\ndeclare $a = 2\ndeclare $b = $a\n=== N\n=== N\n", "f.dlg", errors);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[1].line, 3);
    EXPECT_EQ(errors[2].line, 5);
    ASSERT_EQ(program.declarations.size(), 1u);
    EXPECT_EQ(program.declarations[0].value, DialogueValue(1.0f));
    EXPECT_EQ(program.nodes.size(), 1u);
}

TEST(Markup, SpeakersAndSpansAreFoundInThePlainText) {
    const MarkupParseResult line = ParseMarkup("Mira: I [wave]said[/wave] [pause=0.5/]hé\\[llo\\]");
    EXPECT_EQ(line.text, "Mira: I said hé[llo]");
    const MarkupAttribute* character = line.Find("character");
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(*character->properties.Find("name"), "Mira");
    // The speaker's span covers the name, the colon and the space after it, so cutting it out
    // leaves just the spoken words.
    EXPECT_EQ(line.TextWithout(*character), "I said hé[llo]");
    const MarkupAttribute* wave = line.Find("wave");
    ASSERT_NE(wave, nullptr);
    // Positions refer to the plain text with the tags removed: "Mira: I " takes up 0 to 7, so
    // "said" begins at 8 and is 4 long.
    EXPECT_EQ(wave->position, 8);
    EXPECT_EQ(wave->length, 4);
    const MarkupAttribute* pause = line.Find("pause");
    ASSERT_NE(pause, nullptr);
    // A self-closing tag covers no text, and its short form stores the value under the tag's own
    // name.
    EXPECT_EQ(pause->length, 0);
    EXPECT_EQ(*pause->properties.Find("pause"), "0.5");

    EXPECT_EQ(ParseMarkup("No speaker here").Find("character"), nullptr);
    // Covers a tag left open, a close with nothing open, a bare bracket, an unfinished tag, a tag
    // without a name and a property without a value.
    for (const char* broken : {"[b]open", "close[/b]", "a ] b", "[b", "[]x[/]", "[b x]y[/b]"})
        EXPECT_THROW(ParseMarkup(broken), MarkupError) << broken;
}

} // namespace
} // namespace Velmora
