/*
 * Checks the animation players by moving game time to just before and just after a clip's end and
 * looking at callbacks, log lines and posed fields. The fixture adds a clip a of 1 second and a
 * clip b of 0.5 seconds and spawns a player whose setup refers to them by id; the queue tests
 * reuse the same clips by path. Callbacks are counted in local integers, so each test can tell
 * which request fired and how often.
 */
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Animation/AnimationQueuePlayers.h"
#include "Engine/Animation/AnimatedProbe.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using Common::AnimationDynamicQueuePlayable;
using Common::AnimationPlayer;
using Common::AnimationQueuePlayable;
using Common::AnimationSetup;
using Common::CallbackAnimationPlayer;

class CallbackAnimationPlayerTest : public GameTest {
protected:
    // The entry fast runs the 1 second clip at speed 2 and so lasts 0.5 seconds. The assets are
    // added before the spawn because the player initializes itself from a setup named by path.
    CallbackAnimationPlayerTest() {
        AddAsset<AnimationClip>("anims/a", R"({"type": "AnimationClip", "length": 1})");
        AddAsset<AnimationClip>("anims/b", R"({"type": "AnimationClip", "length": 0.5})");
        AddAsset<AnimationSetup>("anims/guard", R"({"type": "AnimationSetup", "entries": [
            {"id": "a", "clip": "anims/a"}, {"id": "fast", "clip": "anims/a", "speed": 2}, {"id": "b", "clip": "anims/b"}]})");
        player = Spawn<CallbackAnimationPlayer>(
            R"({"name": "Guard", "components": {"CallbackAnimationPlayer": {"autoInit": true, "setup": "anims/guard"}}})");
    }
    // The callback keeps a reference to the caller's counter, so the counter must live for as long
    // as the callback can still fire.
    Callback<> Count(int& calls) {
        return {owner, [&calls] { ++calls; }};
    }

    Ref<CallbackAnimationPlayer> player;
};

// Replacing a halfway through fires its callback inside the second PlayOnce, before time moves on.
// The callback of b comes between 0.45 and 0.55 seconds after its start, and the extra second
// shows that neither fires twice.
TEST_F(CallbackAnimationPlayerTest, AReplacedOnceClipCallsBackAtOnce) {
    int first = 0, second = 0;
    player->PlayOnce("a", Count(first));
    EXPECT_EQ(Logged("Guard - Play Once: a"), 1);
    Advance(0.5);
    player->PlayOnce("b", Count(second));
    EXPECT_EQ(first, 1);
    Advance(0.45);
    EXPECT_EQ(second, 0);
    Advance(0.1);
    EXPECT_EQ(second, 1);
    Advance(1);
    EXPECT_EQ(first + second, 2);
}

// In 1.05 seconds the 0.5 second clip completes two passes. Unlike a clip played once, a loop that
// is replaced does not get a final call, so loops stays at 2.
TEST_F(CallbackAnimationPlayerTest, ALoopCallsBackEveryPassUntilReplaced) {
    int loops = 0, once = 0;
    player->PlayLooped("b", Count(loops));
    Advance(1.05);
    EXPECT_EQ(loops, 2);
    player->PlayOnce("a", Count(once));
    Advance(2);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(CallbackAnimationPlayerTest, SpeedShortensTheClipAndTimeScaleStretchesIt) {
    EXPECT_EQ(player->GetDuration("fast"), 0.5f);
    EXPECT_THROW(player->GetDuration("absent"), MissingKeyError);
    EXPECT_TRUE(player->HasAnimation("b"));
    EXPECT_FALSE(player->HasAnimation("absent"));
    // At half time scale the 0.5 second duration takes 1 second of advanced time, so the call
    // falls between 0.9 and 1.05.
    Time::SetScale(0.5f);
    int calls = 0;
    player->PlayOnce("fast", Count(calls));
    Advance(0.9);
    EXPECT_EQ(calls, 0);
    Advance(0.15);
    EXPECT_EQ(calls, 1);
}

TEST_F(CallbackAnimationPlayerTest, AOnceCallbackThatPlaysAgainWaitsTheFullLength) {
    int calls = 0;
    // The function captures itself by reference so that it can hand itself to the next request; it
    // must outlive both plays.
    std::function<void()> again = [&] {
        ++calls;
        if (calls == 1)
            player->PlayOnce("b", {owner, again});
    };
    player->PlayOnce("b", {owner, again});
    Advance(0.55);
    EXPECT_EQ(calls, 1);
    // The second play began at about 0.5 seconds, so at 0.95 it is still running and at 1.1 it has
    // ended. A player that cleared its state after calling back would lose this nested request.
    Advance(0.4);
    EXPECT_EQ(calls, 1);
    Advance(0.15);
    EXPECT_EQ(calls, 2);
}

// The second spent paused does not count, so b still needs its 0.5 seconds after Resume. A new
// play request lifts a pause by itself, even with an empty callback.
TEST_F(CallbackAnimationPlayerTest, PausingStopsTheCountdownUntilTheNextRequest) {
    int calls = 0;
    player->PlayOnce("b", Count(calls));
    player->Pause();
    Advance(1);
    EXPECT_EQ(calls, 0);
    player->Resume();
    Advance(0.55);
    EXPECT_EQ(calls, 1);
    player->Pause();
    player->PlayLooped("b", {});
    EXPECT_FALSE(player->IsPaused());
}

TEST_F(CallbackAnimationPlayerTest, AnUnknownIdStopsThePreviousClipFirst) {
    int calls = 0;
    player->PlayOnce("a", Count(calls));
    // The running clip is ended before the id is looked up, so a has already called back by the
    // time the exception arrives.
    EXPECT_THROW(player->PlayOnce("absent", {}), MissingKeyError);
    EXPECT_EQ(calls, 1);
    player->Cleanup();
    EXPECT_FALSE(player->HasInit());
    EXPECT_THROW(player->PlayOnce("a", {}), InvalidOperationError);
}

TEST_F(CallbackAnimationPlayerTest, AForcedEvaluationShowsThePoseInTheSameFrame) {
    AddAsset<AnimationClip>("anims/wave", R"({"type": "AnimationClip", "length": 1,
        "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "waving"]]}]})");
    AddAsset<AnimationSetup>("anims/greeter",
                             R"({"type": "AnimationSetup", "entries": [{"id": "wave", "clip": "anims/wave"}]})");
    auto greeter = Spawn<CallbackAnimationPlayer>(R"({"name": "Greeter", "components": {"AnimatedProbe": {},
        "CallbackAnimationPlayer": {"autoInit": true, "setup": "anims/greeter"}}})");
    const Ref<AnimatedProbe> probe = greeter->GetComponent<AnimatedProbe>();
    greeter->PlayOnce("wave");
    // Playing alone does not write the pose; the key at time 0 reaches the label when the player
    // is evaluated, here by hand instead of by a step.
    EXPECT_EQ(probe->label, "");
    greeter->ForceEvaulate();
    EXPECT_EQ(probe->label, "waving");
}

TEST_F(CallbackAnimationPlayerTest, AQueueCyclesItsClips) {
    auto queue = Spawn<AnimationQueuePlayable>(
        R"({"name": "Banner", "components": {"AnimationQueuePlayable": {"clips": ["anims/b", "anims/a"]}}})");
    Step(2);
    EXPECT_EQ(Logged("New Clip!"), 1);
    // Stops the test here if there is no queue, since the lines below dereference it.
    ASSERT_TRUE(queue->playQueue);
    EXPECT_EQ(queue->playQueue->CurrentIndex(), 0);
    // The 0.5 second clip b ends within these 0.6 seconds and a follows. One more second brings
    // the total to 1.6, past the 1.5 seconds of both clips, so b starts over.
    Advance(0.6);
    EXPECT_EQ(Logged("New Clip!"), 2);
    EXPECT_EQ(queue->playQueue->CurrentIndex(), 1);
    Advance(1.0);
    EXPECT_EQ(Logged("New Clip!"), 3);
    EXPECT_EQ(queue->playQueue->CurrentIndex(), 0) << "round to the first again";
}

TEST_F(CallbackAnimationPlayerTest, ADynamicQueuePlaysTheClipsItIsGivenUntilStopped) {
    auto queue = Spawn<AnimationDynamicQueuePlayable>(R"({"name": "Flag", "components": {
        "AnimationDynamicQueuePlayable": {"clips": ["anims/a"]}}})");
    Step(2);
    EXPECT_FALSE(queue->playQueue) << "the preview clips do not play";
    int newClips = 0;
    // The same clip given twice still counts as two entries: the callback comes at the start and
    // near 0.5 and 1.0 seconds, which makes 3 within 1.1 seconds.
    queue->StartPlaying({Content::Load<AnimationClip>("anims/b"), Content::Load<AnimationClip>("anims/b")},
                        Count(newClips));
    EXPECT_TRUE(queue->IsInitialized());
    Step();
    Advance(1.1);
    EXPECT_EQ(newClips, 3) << "at its start, then every half second";
    queue->Stop();
    EXPECT_FALSE(queue->IsInitialized());
    Advance(1);
    EXPECT_EQ(newClips, 3);
}

TEST_F(CallbackAnimationPlayerTest, AOneClipPlayerShowsItsClipFromTheStartAndByHand) {
    AddAsset<AnimationClip>("anims/sway", R"({"type": "AnimationClip", "length": 1,
        "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "swaying"]]}]})");
    for (const bool byHand : {false, true}) {
        // Braces are doubled because fmt reads single ones as placeholders; the one real
        // placeholder receives true or false, which is also valid JSON. The component starts
        // enabled in the first pass and disabled in the second, where the clip must be started by
        // hand.
        const Ref<AnimationPlayer> player = Spawn<AnimationPlayer>(fmt::format(R"({{"name": "Reed", "components": {{
            "AnimatedProbe": {{}}, "AnimationPlayer": {{"clip": "anims/sway", "enabled": {}}}}}}})",
                                                                               !byHand));
        if (byHand)
            player->PlayAnimationWordy();
        Step(2);
        EXPECT_EQ(player->GetComponent<AnimatedProbe>()->label, "swaying") << byHand;
    }
    const Ref<AnimationPlayer> bare =
        Spawn<AnimationPlayer>(R"({"name": "Bare", "components": {"AnimationPlayer": {}}})");
    Step();
    EXPECT_THROW(bare->PlayAnimationWordy(), MissingObjectError);
}

} // namespace
} // namespace Velmora
