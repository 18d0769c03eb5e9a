/*
 * Feeds content files with known mistakes to the content check and compares the messages it
 * returns. In the table-driven part a case's files go in through AddFile, CheckAll runs over them,
 * and one of its messages must contain the text the case expects, with file and place. Two further
 * tests cover content without mistakes and mistakes reached through templates, where the number of
 * reports matters. The last test starts the separate check program on a temporary folder and
 * judges its printed output and exit code.
 */
#include "ContentTestTypes.h"

#include "Support/GameTest.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace Velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct File {
    std::string name;
    std::string text;
};

struct BrokenContent {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<File> files;
    // A part of the message is enough, as with a syntax error whose wording goes on after this
    // text.
    const char* mistake;
};

// Takes the objects as they stand between the list's brackets, so several are parted by commas.
std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// Columns count from 1 within the literal, indentation included, so reformatting a text moves
// them. In Syntax the second line has 18 spaces, "worth": in columns 19 to 26 and a space, which
// puts the stray } in column 28. In RepeatedKey the second "worth" opens at column 36, and in
// InvalidUtf8 the byte FF is the 31st. DeepNesting opens 5000 lists and is stopped at the first
// bracket past 200, hence column 201.
const BrokenContent Cases[] = {
    {"Syntax",
     {{"items/key.json", R"({"type": "ContentKey",
                  "worth": })"}},
     "items/key.json: line 2, column 28: syntax error"},
    {"UnknownType",
     {{"items/key.json", R"({"type": "ContentKye"})"}},
     R"(items/key.json: no type "ContentKye" (did you mean "ContentKey"?))"},
    {"UnknownField",
     {{"scenes/village.json", Scene(R"({"name": "Shrine", "components": {"ContentLamp": {"brigthness": 1}}})")}},
     R"(scenes/village.json: Shrine/ContentLamp: no field "brigthness" (did you mean "brightness"?))"},
    {"UnknownComponent",
     {{"scenes/village.json", Scene(R"({"name": "Shrine", "components": {"ContentLmap": {}}})")}},
     R"(scenes/village.json: Shrine: no type "ContentLmap" (did you mean "ContentLamp"?))"},
    {"UnknownEnumValue",
     {{"templates/lamp.json", R"({"components": {"ContentLamp": {"mood": "Hrash"}}})"}},
     R"(templates/lamp.json: lamp/ContentLamp/mood: no value "Hrash" (did you mean "Harsh"?))"},
    {"WrongKind",
     {{"items/key.json", R"({"type": "ContentKey", "worth": "lots"})"}},
     "items/key.json: worth: expected an integer, not a string"},
    {"WrongKindInAList",
     {{"items/key.json", R"({"type": "ContentKey", "pals": [null, 3]})"}},
     "items/key.json: pals/1: expected a string, not an integer"},
    {"DanglingAsset",
     {{"items/key.json", R"({"type": "ContentKey", "other": "items/kye"})"}},
     R"(items/key.json: other: no asset "items/kye" (did you mean "items/key"?))"},
    {"AssetOfAnotherType",
     {{"items/key.json", R"({"type": "ContentKey", "other": "items/note.txt"})"}, {"items/note.txt", "hi"}},
     R"(items/key.json: other: "items/note.txt" is a TextAsset, not a ContentKey)"},
    {"DanglingScenePath",
     {{"scenes/village.json",
       Scene(R"({"name": "Gate"}, {"name": "Shrine", "components": {"ContentLamp": {"target": "../Gaet"}}})")}},
     R"(scenes/village.json: Shrine/ContentLamp/target: no object "../Gaet" (did you mean "../Gate"?))"},
    {"ScenePathInAnAsset",
     {{"items/key.json", R"({"type": "ContentKey", "other": {"type": "ContentLamp"}})"}},
     R"(items/key.json: other: a ContentLamp is no ContentKey)"},
    {"RepeatedId",
     {{"items/a.json", R"({"type": "ContentKey", "id": "k1"})"},
      {"items/b.json", R"({"type": "ContentKey", "id": "k1"})"}},
     R"(items/b.json: id: the id "k1" is already taken by items/a.json: id)"},
    {"TemplateCycle",
     {{"templates/a.json", R"({"template": "templates/b"})"}, {"templates/b.json", R"({"template": "templates/a"})"}},
     "the template cycle templates/a -> templates/b -> templates/a never ends"},
    {"TemplateCycleThroughAChild",
     {{"templates/a.json", R"({"children": [{"name": "Inner", "template": "templates/a"}]})"}},
     "the template cycle templates/a -> templates/a never ends"},
    {"MissingTemplate",
     {{"scenes/village.json", Scene(R"({"name": "Shrine", "template": "templates/shrin"})")}},
     R"(scenes/village.json: Shrine/template: no template "templates/shrin")"},
    {"DeepNesting",
     {{"items/deep.json", std::string(5000, '[') + std::string(5000, ']')}},
     "items/deep.json: line 1, column 201: nested deeper than 200 levels"},
    {"InvalidUtf8",
     {{"items/key.json", "{\"type\": \"ContentKey\", \"id\": \"\xFF\xFE\"}"}},
     "items/key.json: line 1, column 31: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
    {"RepeatedKey",
     {{"items/key.json", R"({"type": "ContentKey", "worth": 1, "worth": 2})"}},
     R"(items/key.json: line 1, column 36: the key "worth" is repeated)"},
    {"WiredCallOfNoMethod",
     {{"scenes/village.json", Scene(R"({"name": "Bell", "components": {"ContentLamp": {"lit": [
         {"call": "ContentLamp.Ligth"}]}}})")}},
     R"(scenes/village.json: Bell/ContentLamp/lit/0: no method or field of ContentLamp "Ligth" (did you mean "Light"?))"},
    {"CheckHook",
     {{"items/key.json", R"({"type": "ContentKey", "worth": -1})"}},
     "items/key.json: a key is worth nothing below 0"},
    {"RequiredField",
     {{"sheets/hero.json", R"({"type": "ContentSheet"})"}},
     R"(sheets/hero.json: the field "size" is required)"},
    {"DanglingPart",
     {{"sheets/hero.json", R"({"type": "ContentSheet", "size": 1})"},
      {"items/key.json", R"({"type": "ContentKey", "other": "sheets/hero#idle"})"}},
     R"(items/key.json: other: no asset "sheets/hero#idle")"},
    {"DanglingWiredTarget",
     {{"scenes/village.json", Scene(R"({"name": "Bell", "components": {"ContentLamp": {"lit": [
         {"target": "../Nope", "call": "ContentLamp.Light"}]}}})")}},
     R"(scenes/village.json: Bell/ContentLamp/lit/0/target: "../Nope" names no object and no asset)"},
    {"BundleOfNoObject",
     {{"keys/all.json", R"({"assets": [1]})"}},
     "keys/all.json: assets: expected an object, not a list"},
    {"MistakeInABundle",
     {{"keys/all.json", R"({"assets": {"gold": {"type": "ContentKey", "worht": 1}}})"}},
     R"(keys/all.json: gold: no field "worht" (did you mean "worth"?))"},
    {"ComponentAlone",
     {{"items/lamp.json", R"({"type": "ContentLamp"})"}},
     "items/lamp.json: a ContentLamp is a component, which belongs on an object"},
    {"NoObjectsList",
     {{"scenes/village.json", R"({"objects": 3})"}},
     "scenes/village.json: objects: expected a list, not an integer"},
    {"SceneWithoutObjects",
     {{"scenes/village.json", R"({"objcts": []})"}},
     R"(scenes/village.json: no member "objcts" (did you mean "objects"?))"},
};

class CheckTest : public GameTest, public testing::WithParamInterface<BrokenContent> {};

TEST_P(CheckTest, NamesTheMistakeWithFileAndPlace) {
    // The files must be in place before the check, which looks at them together: RepeatedId blames
    // items/b.json since items/a.json has taken the id.
    for (const File& file : GetParam().files)
        AddFile(file.name, file.text);
    EXPECT_THAT(Content::CheckAll(), Contains(HasSubstr(GetParam().mistake)));
}

INSTANTIATE_TEST_SUITE_P(Content, CheckTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

using CheckGoodContentTest = GameTest;

TEST_F(CheckGoodContentTest, FindsNothingInSoundContent) {
    // The key names itself as its other, which is a legal reference.
    AddFile("items/key.json", R"({"type": "ContentKey", "id": "k1", "worth": 2, "other": "items/key"})");
    AddFile("templates/lamp.json", R"({"components": {"ContentLamp": {"key": "items/key", "target": "Flame"}},
                                       "children": [{"name": "Flame"}]})");
    // The target Flame is written in the template, not in the scene, so the check has to resolve
    // it on the object with its template applied.
    AddFile("scenes/village.json", Scene(R"({"name": "Shrine", "template": "templates/lamp",
        "components": {"ContentLamp": {"lit": [{"target": "Flame", "call": "SceneObject.active", "with": false}]}}})"));
    // CheckAll may also report content that this test did not add, so a message counts only if it
    // names one of the three files.
    for (const std::string& mistake : Content::CheckAll())
        for (const char* ours : {"items/key", "templates/lamp", "scenes/village"})
            EXPECT_THAT(mistake, testing::Not(HasSubstr(ours)));
}

TEST_F(CheckGoodContentTest, ReportsATemplatesMistakeOnceAndAnInstancesOwnMistakeToo) {
    AddFile("templates/lamp.json", R"({"components": {"ContentLamp": {"brigthness": 2}}, "children": [{"name": "Flame",
        "components": {"ContentLamp": {"mood": "Hrash"}}}]})");
    AddFile("templates/tall-lamp.json", R"({"template": "templates/lamp"})");
    // Both objects end at templates/lamp, Post by way of templates/tall-lamp, and its two
    // positions make two objects: Post and Post 2.
    AddFile("scenes/village.json", Scene(R"({"name": "Shrine", "template": "templates/lamp"},
        {"name": "Post", "template": "templates/tall-lamp", "positions": [[1, 0], [2, 0]],
         "components": {"ContentLamp": {"tags": 3}},
         "children": [{"name": "Flame", "components": {"ContentLamp": {"mood": "Hrash"}}}]})"));
    const std::vector<std::string> mistakes = Content::CheckAll();
    // Counts the messages that contain the text, not how often it occurs in them.
    const auto count = [&](std::string_view text) {
        return std::count_if(mistakes.begin(), mistakes.end(), [&](const auto& m) { return m.find(text) != m.npos; });
    };
    // The misspelt field reaches Shrine and both Posts through the template, yet is reported where
    // it is written and nowhere else.
    EXPECT_EQ(count("brigthness"), 1);
    // Where an object gives the same wrong value itself, that is its own mistake.
    EXPECT_EQ(count("Hrash"), 3);
    // The three are the template's Flame, Post's Flame and Post 2's Flame; Shrine gives no mood
    // itself and adds none.
    EXPECT_THAT(mistakes, Contains(HasSubstr("scenes/village.json: Post 2/Flame/ContentLamp/mood: no value")));
    // A plain string must equal the whole message, unlike HasSubstr above, so this also fixes how
    // the message ends.
    EXPECT_THAT(mistakes, Contains(R"(templates/lamp.json: lamp/ContentLamp: no field "brigthness" (did you mean )"
                                   R"("brightness"?))"));
    EXPECT_THAT(mistakes, Contains("scenes/village.json: Post/ContentLamp/tags: expected a list, not an integer"));
    EXPECT_THAT(mistakes, Contains("scenes/village.json: Post 2/ContentLamp/tags: expected a list, not an integer"));
}

// The program itself, on a folder of its own: it knows only the engine's types.
TEST(CheckProgramTest, PrintsEachMistakeAndFailsWithoutCrashing) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("velmora-check-{}", ::getpid());
    fs::create_directories(folder / "scenes");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // program starts. The children list holds the list [[1]] where an object belongs.
    std::ofstream(folder / "scenes" / "village.json")
        << R"({"objects": [{"name": "Shrine", "components": {"MonoBehaviuor": {}}, "children": [[[1]]]}]})";
    std::ofstream(folder / "broken.json") << "{\"a\": ";
    std::ofstream(folder / "notes.txt") << "fine";
    // The program is expected next to the running test binary, which /proc/self/exe leads to.
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "velmora-check";
    const fs::path output = folder / "output.txt";
    // The quotes keep paths with spaces whole. The order of the redirections matters: 2>&1 after >
    // sends errors to the file too, while before it they would go to the old output.
    const int status =
        std::system(fmt::format("'{}' '{}' > '{}' 2>&1", program.string(), folder.string(), output.string()).c_str());
    std::ifstream read(output);
    // The extra parentheses round the first iterator keep this from being read as the declaration
    // of a function.
    const std::string printed((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
    // Cleared away before the checks, as a failed ASSERT leaves the test at once.
    fs::remove_all(folder);

    // system returns a wait status, not an exit code. A program killed by a signal makes the shell
    // either end abnormally or return more than 128, such as 139 for signal 11, and a program that
    // is not found gives 127; neither passes for the 1 expected below.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(printed, HasSubstr(R"(scenes/village.json: Shrine: no type "MonoBehaviuor" (did you mean )"
                                   R"("MonoBehaviour"?))"));
    EXPECT_THAT(printed, HasSubstr("scenes/village.json: Shrine/(unnamed): expected an object, not a list"));
    EXPECT_THAT(printed, HasSubstr("broken.json: line 1, column"));
}

} // namespace
} // namespace Velmora
