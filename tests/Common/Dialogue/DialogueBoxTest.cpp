/*
 * Plays short scripted nodes through a DialogueBox and follows its state from Closed over Typing
 * and Typed to Idle, along with the speaker it hangs over and the text it shows. Chat starts a
 * node, UntilTyped steps until a line is fully out, and FinishLine moves on to the next. The
 * fixture records state changes in states, which a test clears before the transition it wants to
 * compare.
 */
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/UIFollowers.h"
#include "DialogueTestSupport.h"
#include "Engine/Core/Scenes.h"

namespace Velmora::Common {
namespace {

using State = DialogueBox::State;

constexpr const char* Script = R"(
=== Same
Maren: One.
Maren: Two.
=== Switch
Maren: First line.
Kirsa: Second line.
Still Kirsa, who names nobody.
=== Blank
Maren:
After the blank.
=== NoSpeaker
Old Man: I am no speaker.
=== Long
Maren: A line long enough to take a while to type out in full, letter by letter.
Maren: Next.
=== Auto
<<auto_text 2>>
Maren: Quick.
Maren: Slow.
=== Nameless
Nobody is named here.
=== Stranger
Ghost: Boo.
)";

class DialogueBoxTest : public DialogueTest {
public:
    DialogueBoxTest() : DialogueTest(Script) {
        maren = AddCharacter("Maren", {-3, 0});
        kirsa = AddCharacter("Kirsa", {3, 0});
        Step();
        Box().StateChanged.Subscribe(owner, [this](State state) { states.push_back(state); });
    }
    /// Steps until the box has typed its line.
    void UntilTyped() {
        // The limit of 600 steps ends the loop if the box never gets there. A box that is already
        // Typed returns at once, so the current line has to be finished first to reach the next
        // one.
        for (int i = 0; i < 600 && Box().CurrentState() != State::Typed; ++i)
            Step();
    }

    Ref<DialogueCharacter> maren, kirsa;
    std::vector<State> states;
};

TEST_F(DialogueBoxTest, ASpeakerNameClosesAndReopensTheBoxEvenForTheSameSpeaker) {
    Chat("Same");
    UntilTyped();
    EXPECT_EQ(Box().ActiveCharacter(), maren);
    EXPECT_EQ(Shown(), "One.");
    states.clear();
    FinishLine();
    UntilTyped();
    EXPECT_EQ(states, (std::vector<State>{State::Idle, State::Closed, State::Typing, State::Typed}));
    EXPECT_EQ(Shown(), "Two.");
}

TEST_F(DialogueBoxTest, ANamelessLineResizesTheOpenBoxOverTheLastSpeaker) {
    int activeChanges = 0;
    // Subscribed before the chat starts, so the two changes are to Maren and then to Kirsa; the
    // nameless third line adds none.
    Box().ActiveCharacterChanged.Subscribe(owner, [&] { ++activeChanges; });
    Chat("Switch");
    FinishLine();
    UntilTyped();
    EXPECT_EQ(Box().ActiveCharacter(), kirsa);
    EXPECT_EQ(Box().follow->target, kirsa->Mouth());
    states.clear();
    FinishLine();
    UntilTyped();
    EXPECT_EQ(states, (std::vector<State>{State::Idle, State::Typing, State::Typed})) << "never closed";
    EXPECT_EQ(Box().ActiveCharacter(), kirsa);
    EXPECT_EQ(activeChanges, 2);
    EXPECT_EQ(Shown(), "Still Kirsa, who names nobody.");
}

TEST_F(DialogueBoxTest, ANameWithABlankIsNoSpeakerAndTheWholeLineShows) {
    Chat("NoSpeaker");
    UntilTyped();
    EXPECT_EQ(Shown(), "Old Man: I am no speaker.");
}

TEST_F(DialogueBoxTest, ALineWithOnlyASpeakerFinishesAtOnce) {
    Chat("Blank");
    // The empty line never rests in Typed, so the wait runs through it and stops at the second
    // line.
    UntilTyped();
    EXPECT_EQ(Shown(), "After the blank.");
    EXPECT_EQ(Box().ActiveCharacter(), maren) << "the next line opens over the named speaker";
}

TEST_F(DialogueBoxTest, AdvancingShowsTheWholeLineThenFinishesItButNotWhilePaused) {
    Chat("Long");
    for (int i = 0; i < 60 && Box().CurrentState() != State::Typing; ++i)
        Step();
    ASSERT_EQ(Box().CurrentState(), State::Typing);
    // The press works in two stages: during Typing it completes the text, and only in Typed does
    // it end the line.
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Typed) << "one press shows the rest and nothing more";
    EXPECT_EQ(Box().ActiveTypewriter()->ShownCharacters(), Box().ActiveTypewriter()->Target().CharacterCount());

    PauseController::Instance()->AddPause();
    Step();
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Typed);
    PauseController::Instance()->RemovePause();
    Step();
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Idle);
}

TEST_F(DialogueBoxTest, AutoTextCannotBeSkippedAndFinishesItsTimeAfterTyping) {
    Chat("Auto");
    for (int i = 0; i < 60 && Box().CurrentState() != State::Typing; ++i)
        Step();
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Typing) << "the press is ignored";
    UntilTyped();
    // The 2 s count from the end of typing: at 1.9 s the line still stands and refuses a press, at
    // 2.1 s it has gone.
    Advance(1.9);
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Typed);
    Advance(0.2);
    EXPECT_NE(Box().CurrentState(), State::Typed) << "finished by itself";
    UntilTyped();
    EXPECT_EQ(Shown(), "Slow.");
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Idle) << "the next line is the player's to advance";
}

TEST_F(DialogueBoxTest, AFirstNamelessLineOpensOverThePlayer) {
    Chat("Nameless");
    UntilTyped();
    // With no speaker named so far the box falls back to the player's character, which is Kirsa
    // here.
    EXPECT_EQ(Box().ActiveCharacter(), kirsa);
    EXPECT_EQ(Box().follow->target, kirsa->Mouth());
    EXPECT_EQ(Box().GetObject().LocalScale().y, 1) << "shown, not typed into a closed box";
}

TEST_F(DialogueBoxTest, AnUnregisteredSpeakerIsReportedWithItsLineAndTheChatGoesOn) {
    ExpectError("dialogue/test.dlg: line 24: Error During Node Stranger: No Character Registered with Id Ghost");
    Chat("Stranger");
    FinishChat();
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    EXPECT_FALSE(Manager()->PlayerLocked());
}

TEST_F(DialogueBoxTest, SwitchingToWordsHandsTheTextToTheOtherTypewriter) {
    Chat("Long");
    UntilTyped();
    const std::string text = Shown();
    Box().SetToWriteByWord();
    EXPECT_EQ(Box().ActiveTypewriter(), Box().wordTypewriter);
    // One typewriter is active at a time, and the choice holds for the line that follows.
    EXPECT_FALSE(Box().charTypewriter->GetObject().ActiveSelf());
    EXPECT_TRUE(Box().wordTypewriter->GetObject().ActiveSelf());
    EXPECT_EQ(Shown(), text);
    FinishLine();
    UntilTyped();
    EXPECT_EQ(Box().wordTypewriter->Target().GetText(), "Next.");
}

TEST_F(DialogueBoxTest, DecorationsShowInTheirStatesOnly) {
    const Ref<SceneObject> decoration = SceneObject::Create("Decoration", Box().GetObject());
    decoration->AddComponent<DialogueBoxDecoration>()->enabledStates = {State::Typed};
    Step();
    Chat("Long");
    EXPECT_FALSE(decoration->ActiveSelf());
    UntilTyped();
    EXPECT_TRUE(decoration->ActiveSelf());
    FinishLine();
    EXPECT_FALSE(decoration->ActiveSelf());
}

TEST_F(DialogueBoxTest, TheCompletedDialogueClosesTheBox) {
    Chat("Same");
    FinishChat();
    EXPECT_EQ(Box().CurrentState(), State::Closed);
    EXPECT_EQ(Box().CurrentMode(), DialogueBox::Mode::None);
    // The state is Closed as soon as the chat ends, while the scale is given 40 steps to reach 0.
    Step(40);
    EXPECT_EQ(Box().GetObject().LocalScale().x, 0);
}

} // namespace
} // namespace Velmora::Common
