/*
 * Plays a cutscene whose clips each show one line of a dialogue node, and checks how the timeline
 * and the dialogue box control each other. The timeline starts the lines; a prompted line sets the
 * root speed to 0 until the player advances, which sets it going again. Tests start the cutscene,
 * step until a line is typed, advance the box and compare the director's clock with the state of
 * the box and the player lock.
 */
#include "DialogueTestSupport.h"
#include "Engine/Animation/TimelinePlayer.h"

#include <fmt/format.h>

namespace Velmora::Common {
namespace {

using State = DialogueBox::State;

constexpr const char* Script = R"(
=== Cutscene
Maren: Look, the gate.
Maren: It opens.
Maren: Done.
)";

/// A cutscene of three lines on one track: a prompted one, an unprompted one, and a prompted one that is short.
class TimelineDialogueTest : public DialogueTest {
public:
    TimelineDialogueTest() : DialogueTest(Script) {
        maren = AddCharacter("Maren");
        Step();
    }
    // The clips cover 0 to 1, 1.5 to 2.5 and 3 to 3 + lastLength seconds and take the node's lines
    // in order. Braces are doubled because fmt would read single ones as placeholders. Playback
    // has been started on return, but the dialogue begins with the next frame, so a test can still
    // subscribe first.
    Ref<TimelinePlayer> Cutscene(bool locksPlayer = true, float lastLength = 1) {
        AddFile("timelines/test-cutscene.json", fmt::format(R"({{"type": "TimelineAsset", "tracks": [
            {{"type": "TimelineDialogueTrack", "name": "Lines", "node": "Cutscene", "locksPlayer": {},
              "clips": [
                {{"start": 0, "duration": 1, "asset": {{"type": "TimelineDialogueAsset", "pauseForInput": true}}}},
                {{"start": 1.5, "duration": 1, "asset": {{"type": "TimelineDialogueAsset"}}}},
                {{"start": 3, "duration": {}, "asset": {{"type": "TimelineDialogueAsset", "pauseForInput": true}}}}
              ]}}]}})",
                                                            locksPlayer, lastLength));
        const Ref<TimelinePlayer> player = Spawn<TimelinePlayer>(
            R"({"name": "Director", "components": {"TimelinePlayer": {"timeline": "timelines/test-cutscene"}}})");
        player->Play();
        return player;
    }
    // Returns at once if the box is already typed, so advance the current line before waiting for
    // the next. It also returns silently after 600 frames; the expectations that follow have to
    // notice that.
    void UntilTyped() {
        for (int i = 0; i < 600 && Box().CurrentState() != State::Typed; ++i)
            Step();
    }

    Ref<DialogueCharacter> maren;
};

TEST_F(TimelineDialogueTest, APromptedLineHoldsTheCutsceneUntilThePlayerAdvances) {
    const Ref<TimelinePlayer> director = Cutscene();
    Step();
    EXPECT_TRUE(Manager()->IsDialogueRunning()) << "the clip at 0 starts the dialogue on the first frame";
    EXPECT_EQ(Box().CurrentMode(), DialogueBox::Mode::Timeline);
    EXPECT_TRUE(Manager()->PlayerLocked());
    UntilTyped();
    EXPECT_EQ(director->RootSpeed(), 0) << "held once typed";
    // Kept to show that a full second of waiting does not move the clock at all.
    const float held = director->Time();
    Advance(1);
    EXPECT_EQ(director->Time(), held);
    // Hiding the box and restoring the speed happen inside this call, as no frame is stepped
    // before the checks.
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Closed) << "hidden at once";
    EXPECT_EQ(director->RootSpeed(), 1);

    Advance(1.2);
    UntilTyped();
    EXPECT_EQ(Shown(), "It opens.");
    // Carries the clock beyond 2.5, the end of the second clip, so the text is checked after its
    // clip is over.
    Advance(0.9);
    EXPECT_EQ(director->RootSpeed(), 1) << "an unprompted line does not hold";
    EXPECT_EQ(Shown(), "It opens.") << "and stays after its clip";
}

TEST_F(TimelineDialogueTest, TheEndOfTheCutsceneCompletesTheDialogueAndFreesThePlayer) {
    // The last clip lasts from 3 to 3.1 s, too short for its line to be typed in time.
    const Ref<TimelinePlayer> director = Cutscene(true, 0.1f);
    int finished = 0;
    Manager()->ChatFinished.Subscribe(owner, [&] { ++finished; });
    UntilTyped();
    Box().UserRequestedViewAdvancement();
    // Ends as soon as the timeline is held, or at 3.15 if it runs past the clip without a hold.
    // The advance above must have restored the speed, or the loop would stop at its first test.
    for (int i = 0; i < 600 && director->Time() < 3.15f && director->RootSpeed() > 0; ++i)
        Step();
    // The last clip ended before its line was typed: the cutscene is held with the line hidden.
    EXPECT_EQ(director->RootSpeed(), 0);
    EXPECT_EQ(Box().CurrentState(), State::Closed);
    // Typing goes on while the clock is held, so the line still reaches the typed state and can be
    // advanced.
    UntilTyped();
    Box().UserRequestedViewAdvancement();
    // Lets the released timeline run out; only then are the dialogue complete and the player free.
    Advance(0.5);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    EXPECT_FALSE(Manager()->PlayerLocked());
    EXPECT_EQ(finished, 1);
}

TEST_F(TimelineDialogueTest, StoppingTheCutsceneMidLineStopsTheDialogueAndHidesTheBox) {
    const Ref<TimelinePlayer> director = Cutscene();
    UntilTyped();
    // The first line is typed and holding the timeline here, so stopping has to release the player
    // without any input.
    director->Stop();
    Step();
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    EXPECT_FALSE(Manager()->PlayerLocked());
    EXPECT_EQ(Box().CurrentState(), State::Closed);
}

// The dialogue runs as usual; only the lock depends on the track's setting.
TEST_F(TimelineDialogueTest, ATrackThatDoesNotLockLeavesThePlayerFree) {
    Cutscene(false);
    Step();
    EXPECT_TRUE(Manager()->IsDialogueRunning());
    EXPECT_FALSE(Manager()->PlayerLocked());
}

} // namespace
} // namespace Velmora::Common
