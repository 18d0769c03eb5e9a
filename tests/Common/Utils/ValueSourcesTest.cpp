/*
 * Checks how selectors and randomizers pick a value: selectors by the first passing condition with
 * a fallback, randomizers by drawing from a list. Counting conditions show how many checks a read
 * performs, and fixed sources stand in where an option is itself a source.
 */
#include "Common/Utils/ValueSources.h"
#include "Support/GameTest.h"

#include <set>

namespace Velmora {
namespace {

using namespace Common;

struct CountingCheck : IConditionCheck {
    CountingCheck(bool passes, int& runs) : passes(passes), runs(runs) {}
    bool Perform() const override {
        ++runs;
        return passes;
    }
    bool passes;
    // A reference, so several checks add to one counter, which must outlive them.
    int& runs;
};

struct Fixed : ISource<std::string> {
    explicit Fixed(std::string text) : text(std::move(text)) {}
    std::string value() const override { return text; }
    std::string text;
};

using ValueSourcesTest = GameTest;

TEST_F(ValueSourcesTest, SelectorsStopAtTheFirstPassingCheck) {
    int runs = 0;
    Selector<std::string> selector;
    selector.fallback = "none";
    // Building performs no check, so runs stays 0 and the four targets are all "option0". The
    // third gets its own text below to be recognisable.
    for (bool passes : {false, false, true, true})
        selector.options.push_back({std::make_shared<CountingCheck>(passes, runs), "option" + std::to_string(runs)});
    selector.options[2].target = "third";
    EXPECT_EQ(selector.value(), "third");
    // Two failures and one pass: the fourth check is not performed.
    EXPECT_EQ(runs, 3);
    selector.options.resize(2);
    EXPECT_EQ(selector.value(), "none");

    MultiSelector<std::string> multi;
    // Without options or a fallback source there is nothing to read, so value() throws.
    EXPECT_THROW(multi.value(), MissingObjectError);
    multi.fallback = std::make_shared<Fixed>("fallback");
    multi.options.push_back({std::make_shared<CountingCheck>(true, runs), std::make_shared<Fixed>("chosen")});
    EXPECT_EQ(multi.value(), "chosen");
    multi.options[0].check = std::make_shared<CountingCheck>(false, runs);
    EXPECT_EQ(multi.value(), "fallback");
}

TEST_F(ValueSourcesTest, RandomizersDrawFromTheirOptions) {
    SimpleRandomizer<int> simple;
    simple.options = {1, 2, 3};
    // 7 is not among the options, so reading it back shows that value() returns the stored value
    // without drawing.
    simple.storedValue = 7;
    EXPECT_EQ(simple.value(), 7);
    std::set<int> drawn;
    // With even draws, the chance that 100 of them leave out one of three options is below one in
    // 10^16.
    for (int i = 0; i < 100; ++i)
        drawn.insert(simple.GetTarget());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    SourcesRandomizer<std::string> sources;
    sources.options = {std::make_shared<Fixed>("a"), std::make_shared<Fixed>("b")};
    std::set<std::string> read;
    for (int i = 0; i < 100; ++i)
        read.insert(sources.value());
    EXPECT_EQ(read.size(), 2u);
}

} // namespace
} // namespace Velmora
