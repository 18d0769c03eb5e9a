/*
 * Runs dialogue commands from script nodes against a small cast: two characters, a post, a lamp, a
 * group of switches and two markers. Chat starts a node, and its commands run in order until one
 * of them or a spoken line holds the script. TestMover and TestAnimator record requests and finish
 * them when the test says so, through Arrive or a pending callback, which shows whether a command
 * waits. Commands ending in _free let the script go on while they work, where a plain move, fade
 * or one-shot animation holds it until done.
 */
#include "Common/IdTriggers/IdTriggerContext.h"
#include "DialogueTestSupport.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Common {
namespace {

using State = DialogueBox::State;

constexpr const char* Script = R"(
declare $far = 0
declare $known = false
=== Names
<<set_name Maren "Old Maren">>
<<set_name_hidden Kirsa true>>
<<set_name Post Nobody>>
Maren: Named.
=== Scheduled
<<character Maren>>
<<char_busy Kirsa>>
A line that names nobody.
<<close_box>>
=== Closing
Maren: Hello.
<<close_box_instant>>
<<wait_frame>>
=== Fixed
<<fixed_text 1>>
Maren: Read me.
=== Words
<<set_write_by_word true>>
Maren: Word by word.
<<set_write_by_word false>>
=== Animations
<<animate_free Maren wave -l>>
<<animation_reset Maren>>
<<animate Maren bow>>
<<animate Maren pose -stay>>
<<animate Maren dance -loop>>
Maren: Done.
=== Looks
<<look_at Maren Kirsa>>
<<look_away Maren Kirsa>>
<<look_left Maren>>
<<look_right Maren>>
=== FadeOut
<<fade_out_sprite_free Post 0.5 false -disable>>
<<fade_in_sprite Lamp>>
=== FadeOutBlocking
<<fade_out_sprite Post>>
<<fade_out_disable_sprite Lamp 0.2 true>>
<<fade_in_sprite_free Post 0.2>>
<<fade_out_disable_sprite_free Post 0.2>>
=== Toggles
<<set_monotoggle_activation Switches false>>
<<set_monotoggle_activation_multiple Lamp false>>
=== Moves
<<move Maren Post>>
<<move Maren Lamp 2 -f>>
<<move_free Maren Kirsa 3 -f>>
<<move_free Maren Post 0 run>>
<<wait_move Maren>>
=== Closest
<<move_to_closest Maren Left Right>>
<<move_to_closest_free Maren Left Right 1.5>>
=== Objects
<<move_object_free Post Lamp 10>>
<<wait_move_object Post>>
<<move_object Lamp Left 20>>
<<warp Post Right>>
<<warp Lamp Right -z>>
<<warp Maren Left>>
<<flip_object Post>>
=== Events
<<disable Lamp>>
<<enable Lamp>>
<<event Post>>
<<event_wait Post>>
<<event_local Kirsa wave>>
<<setup_save Post>>
<<setup_save Post>>
Maren: Saved once we are done.
=== Functions
set $far = distance_between("Maren", "Right")
set $known = object_exists("Maren") and not object_exists("Ghost")
<<play_sfx event:/Combat/Counter>>
<<play_sfx event:/Combat/Counter Maren>>
=== Mistakes
<<dance>>
<<auto_text soon>>
<<enable Nobody>>
<<animate Nobody bow>>
<<look_left Post>>
Maren: Still talking.
)";

class DialogueCommandsTest : public DialogueTest {
public:
    DialogueCommandsTest() : DialogueTest(Script) {
        maren = AddCharacter("Maren", {-3, 0});
        kirsa = AddCharacter("Kirsa", {3, 0}, R"(, "nameOverride": "")");
        kirsa->GetObject().AddComponent<IdTriggerContext>();
        post = AddObject("Post", {0, 4, 1}, R"(, "EventTrigger": [])");
        post->GetObject().AddComponent<SpriteRenderer>();
        post->GetObject().AddComponent<TestCheckpoint>();
        lamp = AddObject("Lamp", {4, 4, 2});
        // Two sprites below the lamp tell a fade of all children from a fade of the first one, and
        // the lamp's two toggles do the same for the toggle commands.
        for (int i = 0; i < 2; ++i)
            SceneObject::Create("Glass", lamp->GetObject())->AddComponent<SpriteRenderer>();
        lamp->GetObject().AddComponent<TestToggle>();
        SceneObject::Create("Bulb", lamp->GetObject())->AddComponent<TestToggle>();
        switches = AddObject("Switches", {0, 0, 0});
        SceneObject::Create("First", switches->GetObject())->AddComponent<TestToggle>();
        SceneObject::Create("Second", switches->GetObject())->AddComponent<TestToggle>();
        // Left and Right lie at depths that nothing else here shares, so a warp shows by its z
        // whether it took the target's depth. They are also equally far from Maren at x = -3.
        AddObject("Left", {-6, 0, 5});
        AddObject("Right", {0, 0, 7});
        Step();
    }
    TestMover& Mover() const { return Get<TestMover>(maren); }
    TestAnimator& Animator() const { return Get<TestAnimator>(maren); }
    // Takes the first sprite on or below the object, and looks at inactive ones too, since a fade
    // may have switched the object off.
    float Alpha(const Ref<DialogueObject>& object) const {
        return object->GetObject().GetComponentInChildren<SpriteRenderer>(Inactive::Include)->color.a;
    }
    template <class T>
    T Variable(const std::string& name) const {
        T value{};
        Manager()->Runner()->variableStorage->TryGetValue(name, value);
        return value;
    }

    Ref<DialogueCharacter> maren, kirsa;
    Ref<DialogueObject> post, lamp, switches;
};

TEST_F(DialogueCommandsTest, NamesAreGivenAndHiddenOnCharactersOnly) {
    Chat("Names");
    FinishChat();
    EXPECT_EQ(maren->DisplayName(), "Old Maren");
    EXPECT_EQ(kirsa->DisplayName(), " ");
}

TEST_F(DialogueCommandsTest, TheScheduledCharacterOpensTheBoxAndIsBusyOnlyWhileTheDialogueRuns) {
    Chat("Scheduled");
    for (int i = 0; i < 120 && Box().CurrentState() != State::Typed; ++i)
        Step();
    EXPECT_EQ(Box().ActiveCharacter(), maren);
    EXPECT_TRUE(maren->IsBusy());
    FinishChat();
    EXPECT_EQ(Box().CurrentState(), State::Closed) << "close_box";
    EXPECT_FALSE(maren->IsBusy()) << "released with the dialogue";
    EXPECT_TRUE(kirsa->IsBusy()) << "char_busy is not released";
}

TEST_F(DialogueCommandsTest, CloseBoxInstantShrinksTheBoxAtOnce) {
    Chat("Closing");
    FinishLine();
    Step(2);
    EXPECT_EQ(Box().CurrentState(), State::Closed);
    EXPECT_EQ(Box().GetObject().LocalScale().x, 0);
}

TEST_F(DialogueCommandsTest, FixedTextLocksTheLineForItsTime) {
    Chat("Fixed");
    for (int i = 0; i < 120 && Box().CurrentState() != State::Typed; ++i) {
        // A press on each step must not cut the line short. The lock of 1 s starts once the line
        // is typed: 0.9 s later it still stands, and by 1.9 s it has ended without a further
        // press.
        Box().UserRequestedViewAdvancement();
        Step();
    }
    Box().UserRequestedViewAdvancement();
    EXPECT_EQ(Box().CurrentState(), State::Typed);
    Advance(0.9);
    EXPECT_EQ(Box().CurrentState(), State::Typed);
    Advance(1);
    EXPECT_FALSE(Manager()->IsDialogueRunning());
}

TEST_F(DialogueCommandsTest, WritingByWordSwitchesTheTypewriterAndBack) {
    Chat("Words");
    EXPECT_EQ(Box().ActiveTypewriter(), Box().wordTypewriter);
    FinishChat();
    EXPECT_EQ(Box().ActiveTypewriter(), Box().charTypewriter);
}

TEST_F(DialogueCommandsTest, AnimateWaitsForAOneShotButNotForALoop) {
    Chat("Animations");
    // The free wave and the reset do not hold the script, so three clips have been asked for by
    // now and the bow is the first to wait.
    EXPECT_EQ(Animator().played, (std::vector<std::string>{"wave (loop)", "idle (loop)", "bow"}));
    Step(10);
    EXPECT_EQ(Animator().played.size(), 3u) << "animate holds the script until the bow ends";
    // Moves the callback out and leaves an empty one behind, so it cannot run twice and stays
    // alive if the next clip makes the vector grow during the call.
    std::exchange(Animator().pending.back(), {})();
    Step(2);
    EXPECT_EQ(Animator().Last(), "pose") << "back to idle, then the next";
    EXPECT_TRUE(maren->IsAnimating());
    std::exchange(Animator().pending.back(), {})();
    Step(2);
    EXPECT_TRUE(maren->IsAnimating()) << "a staying pose holds";
    EXPECT_EQ(Animator().played,
              (std::vector<std::string>{"wave (loop)", "idle (loop)", "bow", "idle (loop)", "pose", "dance (loop)"}))
        << "the loop does not hold the script";
    FinishChat();
    EXPECT_FALSE(Manager()->IsDialogueRunning());
}

TEST_F(DialogueCommandsTest, LooksTurnTowardsAwayLeftAndRight) {
    Chat("Looks");
    FinishChat();
    // look_at passes on the plain difference of positions, 3 - (-3) = 6, and look_away its
    // negative; left and right are unit vectors.
    EXPECT_EQ(Mover().looks, (std::vector<Vec3>{{6, 0, 0}, {-6, 0, 0}, {-1, 0, 0}, {1, 0, 0}}));
}

TEST_F(DialogueCommandsTest, AFreeFadeOutWithDisableSwitchesTheObjectOffAtItsEnd) {
    Chat("FadeOut");
    // The post fades over 0.5 s while the lamp's 1 s fade-in runs beside it. At 0.4 s the post is
    // partly gone, at 0.6 s it is off and the lamp still on its way, and at 1.1 s the script has
    // ended.
    Advance(0.4);
    EXPECT_GT(Alpha(post), 0);
    EXPECT_LT(Alpha(post), 1);
    EXPECT_TRUE(post->GetObject().ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(post->GetObject().ActiveSelf()) << "after 0.5 s";
    EXPECT_LT(Alpha(lamp), 1) << "a fade-in takes 1 s without a time";
    EXPECT_TRUE(Manager()->IsDialogueRunning()) << "and holds the script";
    Advance(0.5);
    EXPECT_FLOAT_EQ(Alpha(lamp), 1);
    EXPECT_FALSE(Manager()->IsDialogueRunning());
}

TEST_F(DialogueCommandsTest, BlockingFadesHoldTheScriptAndFadeEverySpriteWhenAsked) {
    Chat("FadeOutBlocking");
    Advance(0.4);
    EXPECT_TRUE(lamp->GetObject().ActiveSelf()) << "still fading the post, over 0.5 s";
    // 0.8 s have passed after this: the post took 0.5 s and the lamp 0.2 s after it.
    Advance(0.4);
    for (const Ref<SpriteRenderer>& glass :
         lamp->GetObject().GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        EXPECT_FLOAT_EQ(glass->color.a, 0) << "all children";
    EXPECT_FALSE(lamp->GetObject().ActiveSelf());
    // The last two commands fade the post in and out at the same time, as neither holds the
    // script; the later one prevails and switches it off.
    Advance(0.5);
    EXPECT_FALSE(post->GetObject().ActiveSelf());
    EXPECT_FALSE(Manager()->IsDialogueRunning());
}

TEST_F(DialogueCommandsTest, TogglesSwitchTheFirstOrEveryOne) {
    Chat("Toggles");
    FinishChat();
    // A toggle that was never switched has no state and reads as on, so a false can come from the
    // command alone.
    const auto states = [](const Ref<DialogueObject>& object) {
        std::vector<bool> on;
        for (const Ref<TestToggle>& toggle : object->GetObject().GetComponentsInChildren<TestToggle>())
            on.push_back(toggle->State().value_or(true));
        return on;
    };
    EXPECT_EQ(states(switches), (std::vector<bool>{false, true}));
    EXPECT_EQ(states(lamp), (std::vector<bool>{false, false}));
}

TEST_F(DialogueCommandsTest, MovesWaitForEachOtherAndReadTheirFlags) {
    Chat("Moves");
    ASSERT_EQ(Mover().moves.size(), 1u);
    EXPECT_FALSE(Mover().moves[0].speed) << "speed 0 leaves the mover's own";
    EXPECT_EQ(Box().CurrentState(), State::Closed) << "move hides the box";
    EXPECT_TRUE(maren->IsBusy());
    Mover().Arrive();
    Step(3);
    ASSERT_EQ(Mover().moves.size(), 2u) << "the second move waited one frame after the first ended";
    // The arguments are character, target, speed, animation and flag, so with four of them -f
    // lands in the animation's place.
    EXPECT_EQ(Mover().moves[1].speed, 2.0f);
    EXPECT_FALSE(Mover().moves[1].flip) << "move reads -f only in the last place";
    EXPECT_EQ(Mover().moves[1].animation, "-f");
    Mover().Arrive();
    Step(3);
    ASSERT_EQ(Mover().moves.size(), 3u);
    EXPECT_TRUE(Mover().moves[2].flip) << "move_free reads -f in the animation's place too";
    EXPECT_EQ(Mover().moves[2].animation, "") << "and walks with the default walk";
    Step(3);
    EXPECT_EQ(Mover().moves.size(), 3u) << "the next move_free waits for the walk";
    Mover().Arrive();
    Step(3);
    ASSERT_EQ(Mover().moves.size(), 4u);
    EXPECT_EQ(Mover().moves[3].animation, "run");
    EXPECT_TRUE(Manager()->IsDialogueRunning()) << "wait_move";
    Mover().Arrive();
    Step(3);
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    EXPECT_FALSE(maren->IsBusy());
}

TEST_F(DialogueCommandsTest, TheClosestOfTwoEqualTargetsIsTheSecond) {
    // Left at x = -6 and Right at x = 0 are both 3 away from Maren at -3, and the tie goes to the
    // one listed later.
    maren->GetObject().SetPosition(Vec3(-3, 0, 0));
    Chat("Closest");
    ASSERT_EQ(Mover().moves.size(), 1u);
    EXPECT_EQ(Vec2(Mover().moves[0].target), Vec2(0, 0)) << "Left and Right are both 3 away";
    Mover().Arrive();
    Step(3);
    ASSERT_EQ(Mover().moves.size(), 2u);
    EXPECT_EQ(Vec2(Mover().moves[1].target), Vec2(0, 0)) << "now at Right itself";
    EXPECT_EQ(Mover().moves[1].speed, 1.5f);
}

TEST_F(DialogueCommandsTest, ObjectsMoveAtTheirSpeedAndWarpWithOrWithoutTheirDepth) {
    Chat("Objects");
    // At 10 a second the post needs about 0.4 s to cross from x = 0 to x = 4, and wait_move_object
    // holds the script that long. The lamp then goes from (4, 4) to (-6, 0), about 10.8 units at
    // 20 a second, so the warps run after roughly 0.95 s.
    Advance(0.3);
    EXPECT_TRUE(Manager()->IsDialogueRunning()) << "waiting for the post, 4 units at 10 a second";
    Advance(0.5);
    Advance(0.5);
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    EXPECT_EQ(post->GetObject().Position(), Vec3(0, 0, 2)) << "warped to Right, keeping the lamp's depth";
    EXPECT_EQ(lamp->GetObject().Position(), Vec3(0, 0, 7)) << "with -z";
    EXPECT_EQ(maren->GetObject().Position(), Vec3(-6, 0, 0)) << "through its mover, keeping its depth";
    EXPECT_EQ(post->GetObject().LocalScale().x, -1);
}

TEST_F(DialogueCommandsTest, EventsRunTriggersWaitForCallbacksAndSaveOnceTheChatIsOver) {
    int fired = 0;
    post->EventTrigger.Subscribe(owner, [&] { ++fired; });
    int waved = 0;
    kirsa->GetObject().GetComponent<IdTriggerContext>()->Register("wave",
                                                                  IdTriggerContext::Action(owner, [&] { ++waved; }));
    lamp->GetObject().SetActive(false);
    Chat("Events");
    EXPECT_TRUE(lamp->GetObject().ActiveSelf());
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(waved, 1);
    TestCheckpoint& checkpoint = *post->GetObject().GetComponent<TestCheckpoint>();
    EXPECT_EQ(checkpoint.saves, 0) << "not before the chat is over";
    FinishChat();
    // Each setup_save adds its own request: two commands give two saves once the chat ends, and
    // nothing is left over for the next chat.
    EXPECT_EQ(checkpoint.saves, 2);
    Chat("Names");
    FinishChat();
    EXPECT_EQ(checkpoint.saves, 2) << "each request saved once";
}

TEST_F(DialogueCommandsTest, FunctionsMeasureAndAskForObjects) {
    Chat("Functions");
    FinishChat();
    // Maren is at (-3, 0, 0) and Right at (0, 0, 7): 3 in the plane, where counting depth would
    // give about 7.6.
    EXPECT_FLOAT_EQ(Variable<float>("$far"), 3) << "in the plane, depth left out";
    EXPECT_TRUE(Variable<bool>("$known"));
}

TEST_F(DialogueCommandsTest, MistakesNameTheScriptAndLineAndTheDialogueGoesOn) {
    // The errors are announced before Chat, because the five commands already fail during it. Each
    // one is passed over, and the chat still runs to its end and unlocks the player.
    ExpectError("dialogue/test.dlg: line 80: there is no command \"dance\"");
    ExpectError("dialogue/test.dlg: line 81: auto_text: \"soon\" is no number");
    ExpectError("dialogue/test.dlg: line 82: enable: Error During Node Mistakes: No Dialogue Object Registered "
                "with Id Nobody");
    ExpectError("dialogue/test.dlg: line 83: animate: Error During Node Mistakes: No Character Registered with Id "
                "Nobody");
    ExpectError("dialogue/test.dlg: line 84: look_left: Error During Node Mistakes: The object Post is no character");
    Chat("Mistakes");
    FinishChat();
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    EXPECT_FALSE(Manager()->PlayerLocked());
}

} // namespace
} // namespace Velmora::Common
