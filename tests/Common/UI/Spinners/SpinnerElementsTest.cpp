/*
 * Tests the spinners that step through labels, numbers and a toggle, first by direct calls and
 * then by key input. Next and Previous return whether the step was taken and raise an event for
 * either outcome, which Listen collects by name so that order and number can be compared. The
 * input tests use the UI action map, which must be enabled, and a selected button on the same
 * object, without which keys are ignored.
 */
#include "Support/GameTest.h"

#include "Common/UI/Spinners/SpinnerElements.h"
#include "Engine/Input/InputTest.h"
#include "Engine/UI/Selectable.h"

namespace Velmora {

using namespace Common;

namespace {

struct SpinnerElementsTest : GameTest {
    std::vector<std::string> raised;

    // The callbacks keep the fixture's address and append to one shared list, so a test with
    // several spinners has to clear it between them.
    void Listen(GenericSpinnerElement& spinner) {
        spinner.onNext.Subscribe(&owner, [this] { raised.push_back("next"); });
        spinner.onPrevious.Subscribe(&owner, [this] { raised.push_back("previous"); });
        spinner.onFail.Subscribe(&owner, [this] { raised.push_back("fail"); });
    }
};

TEST_F(SpinnerElementsTest, LabelsWrapOnlyWhenAskedAndReportEachChange) {
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap);
        raised.clear();
        const Ref<LabelListSpinnerElement> spinner = Make<LabelListSpinnerElement>();
        spinner->labels = {"EN", "FR", "DE"};
        spinner->wrapSelection = wrap;
        Listen(*spinner);
        std::vector<int> indices;
        spinner->onChangedIndex.Subscribe(&owner, [&](int index) { indices.push_back(index); });

        // Starts at index 0, so going back leaves the list. With wrapping it lands on index 2,
        // "DE", and returns true; without it the index stays, onFail is raised and no index is
        // reported.
        EXPECT_EQ(spinner->Previous(), wrap);
        EXPECT_EQ(spinner->Current(), wrap ? "DE" : "EN");
        EXPECT_EQ(raised, std::vector<std::string>{wrap ? "previous" : "fail"});
        EXPECT_EQ(indices, wrap ? std::vector<int>{2} : std::vector<int>{});

        spinner->Set(1);
        EXPECT_EQ(spinner->Current(), "FR");
        // With three labels 3 is the first index past the end. Both bad values leave the index at
        // 1 instead of being clamped or wrapped.
        spinner->Set(3);
        spinner->Set(-1);
        EXPECT_EQ(spinner->currentIndex, 1) << "indices outside the list are refused";
    }
}

TEST_F(SpinnerElementsTest, NumbersStopAtTheirBoundsAndShowWholeValues) {
    const Ref<NumericSpinnerElement> spinner = Make<NumericSpinnerElement>();
    Listen(*spinner);
    spinner->current = 95;
    EXPECT_TRUE(spinner->Next());
    EXPECT_EQ(spinner->current, 100);
    EXPECT_FALSE(spinner->Next());
    EXPECT_EQ(raised, (std::vector<std::string>{"next", "fail"}));

    // A full step of 5 would give -2. The value stops at 0 and the step still counts as taken,
    // since the number changed.
    spinner->current = 3;
    EXPECT_TRUE(spinner->Previous());
    EXPECT_EQ(spinner->current, 0);

    spinner->preffix = "x";
    spinner->suffix = "%";
    spinner->Set(42.9f);
    // The fraction is cut off for display, not rounded, or this would read 43. The stored value
    // keeps it, as the last check shows.
    EXPECT_EQ(spinner->Shown(), "x42%");
    // Unlike a step, which stops at the bound, Set refuses a value beyond it outright.
    spinner->Set(101);
    EXPECT_EQ(spinner->current, 42.9f) << "a value past the bounds is not taken";
}

TEST_F(SpinnerElementsTest, TogglesFlipBothWaysAndCanBeSetQuietly) {
    const Ref<ToggleSpinnerElement> toggle = Make<ToggleSpinnerElement>();
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe(&owner, [&](bool value) { values.push_back(value); });
    // The toggle starts off, so either direction flips it: on, then off again. The quiet call
    // afterwards turns it on without adding a third value.
    EXPECT_TRUE(toggle->Next());
    EXPECT_TRUE(toggle->Previous());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->value);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

using SpinnerInputTest = InputTest;

TEST_F(SpinnerInputTest, LeftAndRightStepOnlyTheSelectedSpinner) {
    Game().GetMap("UI").Enable();
    const Ref<NumericSpinnerElement> spinner = Spawn<NumericSpinnerElement>(R"({"components": {"Button": {},
        "NumericSpinnerElement": {"changeAmountInput": "input/VelmoraInput#UI/Navigate", "current": 50}}})");
    Tap("rightArrow");
    EXPECT_EQ(spinner->current, 50) << "not selected";

    spinner->GetComponent<Velmora::Button>()->Select();
    Tap("rightArrow");
    EXPECT_EQ(spinner->current, 55);
    Tap("leftArrow");
    Tap("leftArrow");
    EXPECT_EQ(spinner->current, 45);
    // The same Navigate action also carries up and down, which must not count as a step.
    Tap("upArrow");
    EXPECT_EQ(spinner->current, 45);
}

TEST_F(SpinnerInputTest, AHeldDirectionRepeatsAfterTheDelayUntilReleased) {
    Game().GetMap("UI").Enable();
    const Ref<NumericSpinnerElement> spinner = Spawn<NumericSpinnerElement>(R"({"components": {"Button": {},
        "NumericSpinnerElement": {"changeAmountInput": "input/VelmoraInput#UI/Navigate", "current": 10, "step": 1,
        "enableEcho": true, "echoDelay": 0.4, "echoFrequency": 10}}})");
    spinner->GetComponent<Velmora::Button>()->Select();
    // Stays down until the release below, so the whole test is one press. The times lie a little
    // off each repeat, which keeps rounding from deciding the result.
    Key("rightArrow", true);
    EXPECT_EQ(spinner->current, 11) << "one step at once";
    Advance(0.38);
    EXPECT_EQ(spinner->current, 11);
    Advance(0.04);
    EXPECT_EQ(spinner->current, 12);
    // Now 0.72 seconds after the press. The first repeat came at 0.4, and those at 0.5, 0.6 and
    // 0.7 take the value from 12 to 15.
    Advance(0.3);
    EXPECT_EQ(spinner->current, 15) << "then ten a second";
    Key("rightArrow", false);
    // Long enough for five more repeats if the release had not stopped them.
    Advance(0.5);
    EXPECT_EQ(spinner->current, 15);
}

} // namespace
} // namespace Velmora
