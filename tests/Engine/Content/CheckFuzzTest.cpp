/*
 * Damages small content files at random and demands that the content check returns instead of
 * throwing. The parameter of a run seeds one RandomSource, which decides file by file whether
 * Mutate edits the text before AddFile puts it in place; CheckAll then runs once over the result.
 * The damage depends on the seed alone, so a failing run can be repeated by its number.
 */
#include "ContentTestTypes.h"

#include "Engine/Core/Random.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

// Sound content, broken at random: the check must report, never crash.
constexpr std::string_view Sound[] = {
    R"({"type": "ContentKey", "id": "k", "worth": 2, "other": "items/b", "pals": ["items/b", null]})",
    R"({"type": "ContentKey", "other": {"type": "ContentKey", "worth": 1}})",
    R"({"position": [1, 2], "components": {"ContentLamp": {"key": "items/a", "target": "Flame", "tags": ["x"],
        "lit": [{"target": "Flame", "call": "ContentLamp.Light"}], "mood": "Warm", "hits": ["Player"]}},
        "children": [{"name": "Flame", "template": "templates/b", "components": {"ContentLamp#b": {}}}]})",
    R"({"template": "templates/a", "children": [{"name": "Flame", "positions": [[1, 2], [3, 4]]}]})",
    R"({"objects": [{"name": "Gate", "template": "templates/a"}, {"name": "Lever", "components": {"ContentLamp": {
        "partner": "../Gate:ContentLamp", "dimmed": [{"target": "/Gate", "call": "ContentLamp.SetLevel"}]}}}]})",
};
// Names[i] is the path for Sound[i], so both arrays must keep the same order: the texts refer to
// one another by these paths, without the ending.
constexpr const char* Names[] = {"items/a.json", "items/b.json", "templates/a.json", "templates/b.json",
                                 "scenes/fuzz.json"};
constexpr std::string_view Pieces[] = {"{",
                                       "}",
                                       "[",
                                       "]",
                                       ",",
                                       ":",
                                       "\"",
                                       "null",
                                       "1",
                                       "2.5",
                                       "\"templates/a\"",
                                       "\"../..\"",
                                       "\"/\"",
                                       "\"type\"",
                                       "\"children\"",
                                       "\"#\"",
                                       "\xC3",
                                       "//"};

std::string Mutate(std::string_view text, RandomSource& random) {
    std::string mutated(text);
    // Range leaves out its upper end, as the index into Pieces below needs, so this makes one to
    // three edits.
    const int edits = random.Range(1, 4);
    for (int i = 0; i < edits && !mutated.empty(); ++i) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(mutated.size())));
        const auto length = static_cast<std::size_t>(random.Range(0, 6));
        // A length of 0 inserts a piece without removing text, and a length past the end is cut:
        // at 8 of 10 characters, a length of 5 replaces the last 2.
        mutated.replace(at, std::min(length, mutated.size() - at),
                        Pieces[static_cast<std::size_t>(random.Range(0, std::size(Pieces)))]);
    }
    return mutated;
}

class CheckFuzzTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CheckFuzzTest, ReportsBrokenContentWithoutCrashing) {
    RandomSource random(static_cast<std::uint64_t>(GetParam()));
    // One draw in three damages a file, so broken files usually stand beside untouched ones that
    // refer to them.
    for (std::size_t i = 0; i < std::size(Sound); ++i)
        AddFile(Names[i], random.Range(0, 3) == 0 ? Mutate(Sound[i], random) : std::string(Sound[i]));
    EXPECT_NO_THROW(Content::CheckAll());
}

// The end is left out: seeds 1 to 200.
INSTANTIATE_TEST_SUITE_P(Content, CheckFuzzTest, testing::Range(1, 201));

} // namespace
} // namespace Velmora
