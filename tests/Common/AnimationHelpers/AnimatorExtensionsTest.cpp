/*
 * Checks PlayWithCallback, which plays an animator state and calls back when the wait for that
 * state is over. The fixture spawns an animator with a looping idle state and two states that
 * share one 0.5 second clip, and counts the calls in a member. The tests then end the wait in
 * different ways: by reaching the end, by another play, or by destroying the animator.
 */
#include "Common/AnimationHelpers/AnimatorExtensions.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace Common::AnimatorExtensions;

class AnimatorExtensionsTest : public GameTest {
protected:
    AnimatorExtensionsTest() {
        AddAsset<AnimationClip>("anims/idle", R"({"type": "AnimationClip", "length": 1, "loop": true})");
        AddAsset<AnimationClip>("anims/swing", R"({"type": "AnimationClip", "length": 0.5})");
        AddAsset<AnimatorController>("anims/npc", R"({"type": "AnimatorController", "layers": [{"name": "Base",
            "states": [{"name": "idle", "clip": "anims/idle"}, {"name": "swing", "clip": "anims/swing"},
                       {"name": "wave", "clip": "anims/swing"}]}]})");
        animator = Spawn<Animator>(R"({"name": "Npc", "components": {"Animator": {"controller": "anims/npc"}}})");
        Step();
    }
    // Captures the fixture itself, so the count survives the scope in which the callback was made.
    Callback<> Count() {
        return {owner, [this] { ++calls; }};
    }

    Ref<Animator> animator;
    int calls = 0;
};

TEST_F(AnimatorExtensionsTest, TheCallbackComesWhenTheStateHasPlayedToItsEnd) {
    PlayWithCallback(animator, "swing", Count());
    Advance(0.45);
    EXPECT_EQ(calls, 0);
    Advance(0.1);
    EXPECT_EQ(calls, 1);
    Advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorExtensionsTest, AWaitWithoutACallbackCompletesQuietly) {
    PlayWithCallback(animator, "swing", {});
    Advance(1);
    EXPECT_EQ(animator->CurrentState().name, "swing");
}

// A loop has no final end, so the wait is over after one pass of 1 second, and the call comes by
// 1.05 seconds.
TEST_F(AnimatorExtensionsTest, ALoopingStateCompletesAtTheEndOfItsFirstPass) {
    PlayWithCallback(animator, "idle", Count());
    Step();
    EXPECT_EQ(calls, 0);
    Advance(1.05);
    EXPECT_EQ(calls, 1);
}

// The wait follows the state and not the clip: wave uses the same clip as swing, yet switching to
// it fires the callback within two steps, long before 0.5 seconds.
TEST_F(AnimatorExtensionsTest, AnotherPlayInTheSameFrameEndsTheWait) {
    PlayWithCallback(animator, "swing", Count());
    animator->Play("wave");
    Step(2);
    EXPECT_EQ(calls, 1);
}

// Here the wait is dropped without a call, in contrast to a state that is replaced.
TEST_F(AnimatorExtensionsTest, NothingIsCalledWhenTheAnimatorGoesFirst) {
    PlayWithCallback(animator, "swing", Count());
    Step();
    animator->GetObject().Destroy();
    Advance(1);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Velmora
