/*
 * Types text out on simulated time and checks what is visible, which events fire and how often.
 * The fixture puts a typewriter on a UI element, sets it to ten characters a second and counts its
 * two events; tests then show a text, advance the clock and read the visible part. Skipping,
 * action tags, disappearing and handing over to another typewriter are run through the same steps.
 */
#include "Engine/Text/Typewriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiTest.h"

namespace Velmora {
namespace {

// Waits until the flag turns true. The coroutine keeps the pointer and not the value, so the flag
// must outlive the routine.
Routine HoldUntil(bool* released) {
    Until wait([released] { return *released; });
    co_await wait;
}

class TypewriterTest : public UiTest {
public:
    Ref<Typewriter> writer =
        Element("Line", {{0, 0}, {0, 0}, {0, 0}, {400, 40}, {}})->GetObject().AddComponent<Typewriter>();
    int shown = 0;
    int disappeared = 0;

    TypewriterTest() {
        // One character takes 0.1 s, the base of the times in the tests that keep this speed.
        writer->speed = 10;
        writer->textShown.Subscribe(owner, [this] { ++shown; });
        writer->textDisappeared.Subscribe(owner, [this] { ++disappeared; });
    }
    std::string Visible() { return writer->Target().VisibleText(); }
};

TEST_F(TypewriterTest, TypesCharactersOverTimeWithoutCountingTags) {
    // H and i come at 0.1 and 0.2 s, then the wait holds until 0.7. The blank follows at 0.8 and y
    // at 0.9, so 0.95 s shows "Hi y".
    writer->ShowText("Hi<wait=0.5> <color=red>you</color>");
    EXPECT_EQ(writer->Target().CharacterCount(), 6);
    Advance(0.25);
    EXPECT_EQ(Visible(), "Hi");
    Advance(0.5);
    EXPECT_EQ(Visible(), "Hi") << "held by the wait until 0.7 s";
    Advance(0.2);
    EXPECT_EQ(Visible(), "Hi y");
    EXPECT_EQ(Text::VisibleTexts(), std::vector<std::string>{"Hi y"});
    EXPECT_EQ(shown, 0);
    Advance(1);
    EXPECT_EQ(Visible(), "Hi you");
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(writer->IsTyping());
    // A further second after the end must not raise the event again.
    Advance(1);
    EXPECT_EQ(shown, 1);
}

TEST_F(TypewriterTest, ATextWrittenInContentCanTypeItselfOnStart) {
    const Ref<Typewriter> own = Spawn<Typewriter>(R"({"name": "Sign", "components": {
        "Text": {"text": "Hello"}, "Typewriter": {"typeOnStart": true, "speed": 10}}})");
    EXPECT_EQ(own->Target().VisibleText(), "") << "hidden until it starts";
    Advance(0.25);
    EXPECT_EQ(own->Target().VisibleText(), "He");
}

TEST_F(TypewriterTest, OnlyTextThatCanBeReadCountsAsVisible) {
    writer->ShowText("typed");
    writer->Skip();
    const Ref<RectTransform> window = Element("Window", {{0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 100}});
    window->GetObject().AddComponent<Mask>();
    const Ref<RectTransform> inside = Element("Inside", {{0, 0}, {0, 0}, {0, 0}, {40, 10}, {5, 5}}, window);
    inside->GetObject().AddComponent<Text>()->SetText("in view");
    // At y -30 with a height of 10 it lies wholly below the window's bottom edge, so the mask
    // hides it.
    const Ref<RectTransform> below = Element("Below", {{0, 0}, {0, 0}, {0, 0}, {40, 10}, {5, -30}}, window);
    below->GetObject().AddComponent<Text>()->SetText("scrolled away");
    const Ref<RectTransform> faded = Element("Faded");
    faded->GetObject().AddComponent<Text>()->SetText("faded");
    faded->GetObject().AddComponent<CanvasGroup>()->alpha = 0;
    Step();
    std::vector<std::string> shown = Text::VisibleTexts();
    // Sorted so that the check doesn't depend on the order in which the texts are returned.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"in view", "typed"}));
}

TEST_F(TypewriterTest, SkippingShowsEverythingAndRaisesTextShownOnce) {
    writer->ShowText("A long line that would take a while");
    Step();
    writer->Skip();
    // The second call finds the text complete and must not raise the event again.
    writer->Skip();
    EXPECT_EQ(Visible(), "A long line that would take a while");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(writer->Target().Looks().front().alpha, 1) << "no fade left to run";
}

TEST_F(TypewriterTest, TypesWordByWord) {
    writer->unit = Typewriter::Unit::Word;
    // A word takes 0.5 s and brings the blanks after it along, so both blanks after "two" appear
    // with it at 1.0 s.
    writer->speed = 2;
    writer->ShowText("one two  three");
    Advance(0.6);
    EXPECT_EQ(Visible(), "one ");
    Advance(0.5);
    EXPECT_EQ(Visible(), "one two  ");
    Advance(0.5);
    EXPECT_EQ(shown, 1);
}

TEST_F(TypewriterTest, AnActionTagHoldsTypingWhileItsRoutineRuns) {
    bool released = false;
    std::vector<std::string> arguments;
    writer->AddAction("shake", [&](std::vector<std::string> given) {
        arguments = given;
        return HoldUntil(&released);
    });
    writer->ShowText("ab<shake 3 hard>cd");
    // One second would be enough for all four letters at this speed, so stopping at "ab" shows
    // that the routine holds typing back.
    Advance(1);
    EXPECT_EQ(Visible(), "ab");
    EXPECT_EQ(arguments, (std::vector<std::string>{"3", "hard"}));
    released = true;
    Advance(1);
    EXPECT_EQ(Visible(), "abcd");
    EXPECT_EQ(shown, 1);
}

TEST_F(TypewriterTest, DisappearingEndsWithItsEventEvenWithNothingShown) {
    writer->effectTime = 0.2f;
    writer->ShowText("Bye");
    writer->Skip();
    writer->StartDisappearing();
    EXPECT_EQ(disappeared, 0);
    // Half of the 0.2 s effect has run, so the text is partly faded and the event is still to
    // come.
    Advance(0.1);
    EXPECT_TRUE(writer->IsDisappearing());
    EXPECT_LT(writer->Target().Looks().front().alpha, 1);
    Advance(0.2);
    EXPECT_EQ(disappeared, 1);
    EXPECT_EQ(Visible(), "");

    writer->ShowText("");
    writer->StartDisappearing();
    // No time is advanced after the call, so the event has to come from within StartDisappearing.
    EXPECT_EQ(disappeared, 2) << "nothing to hide: at once";
}

TEST_F(TypewriterTest, RunsOnGameTimeOrRealTime) {
    Time::SetScale(0);
    Step();
    writer->ShowText("abc");
    Advance(1);
    EXPECT_EQ(Visible(), "") << "paused";
    // Switched while the text is still hidden: the three letters need 0.3 s of real time, and the
    // game's scale stays 0.
    writer->useRealTime = true;
    Advance(1);
    EXPECT_EQ(Visible(), "abc");
    // The scale is static state, so it is put back to normal.
    Time::SetScale(1);
}

TEST_F(TypewriterTest, AnotherTypewriterTakesOverTextAndProgress) {
    writer->ShowText("abcdef");
    Advance(0.25);
    auto other = Element("Other")->GetObject().AddComponent<Typewriter>();
    other->speed = 10;
    // At 0.25 s two letters are out. The other typewriter takes on the text, the clock and the
    // typing state, and goes on from there instead of starting over.
    other->TakeOver(*writer);
    EXPECT_EQ(other->Target().VisibleText(), "ab");
    EXPECT_EQ(other->Clock(), writer->Clock());
    EXPECT_TRUE(other->IsTyping());
    // With the first one switched off, the rest of the text can only come from the second one's
    // own progress.
    writer->GetObject().SetActive(false);
    Advance(1);
    EXPECT_EQ(other->Target().VisibleText(), "abcdef");
}

} // namespace
} // namespace Velmora
