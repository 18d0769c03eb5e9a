/*
 * Guards against heap allocations during steady playback. Each test builds its scene, steps long
 * enough for everything to start and bind, then compares the allocation count before and after a
 * run of ordinary frames. Further checks confirm that the animations really were running, since an
 * idle scene would pass as well.
 */
#include "AnimatedProbe.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Tweens/Tweens.h"

#include "Support/Allocations.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using QuietAnimationTest = GameTest;

// Puts an animator, a timeline, an endless tween and a following camera in one scene, so a single
// count covers them all.
TEST_F(QuietAnimationTest, PlayingAnimatorsTimelinesTweensAndCamerasAllocateNothing) {
    AddAsset<AnimationClip>("anims/breathe", R"({"type": "AnimationClip", "length": 0.5, "loop": true,
        "tracks": [{"field": "AnimatedProbe.glow", "keys": [[0, 0], [0.25, 1], [0.5, 0]]},
                   {"field": "AnimatedProbe.label", "keys": [[0, "in"], [0.25, "out"]]},
                   {"path": "Eye", "field": "SceneObject.active", "keys": [[0, true], [0.4, false]]}]})");
    AddAsset<AnimatorController>("anims/breather", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "breathe", "clip": "anims/breathe"}]}]})");
    // The duration of 100 s keeps the timeline from ending while frames are measured.
    AddAsset<TimelineAsset>("cutscenes/breathing", R"({"type": "TimelineAsset", "duration": 100, "tracks": [
        {"type": "AnimationTrack", "name": "Npc",
         "clips": [{"start": 0, "duration": 100, "asset": {"type": "AnimationTrackClip", "clip": "anims/breathe"}}]}]})");
    Ref<SceneObject> hero = Spawn(R"({"name": "Hero", "components": {"AnimatedProbe": {},
        "Animator": {"controller": "anims/breather"}}, "children": [{"name": "Eye"}]})");
    // The binding "." ties the track Npc to the object that holds the player.
    Spawn(R"({"name": "Npc", "components": {"AnimatedProbe": {},
        "TimelinePlayer": {"timeline": "cutscenes/breathing", "playOnAwake": true, "bindings": {"Npc": "."}}},
        "children": [{"name": "Eye"}]})");
    Ref<CameraBrain> brain = Spawn<CameraBrain>(R"({"name": "Camera", "components": {"CameraBrain": {}}})");
    Spawn(R"({"name": "Follow", "components": {"VirtualCamera": {"follow": "/Hero"}}})");
    Tweens::MoveBy(*hero, {1, 0, 0}, 0.3f)->SetLoops(Tween::Endless, LoopType::Yoyo);
    // Warm-up: the first frames may allocate while clips bind and cameras start. 40 frames are
    // about 0.67 s, more than one pass of the 0.5 s clip.
    Step(40);
    const std::size_t before = Testing::AllocationCount();
    // More than a whole pass of the clip, so that every key is met.
    Step(40);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(hero->GetComponent<Animator>()->CurrentState().name, "breathe");
    // After 80 frames, about 1.33 s, the 0.5 s clip has made more than two passes. This and the
    // checks below come after the count was compared, so their own allocations do not matter.
    EXPECT_GT(hero->GetComponent<Animator>()->CurrentState().normalizedTime, 2);
    EXPECT_TRUE(Scenes::Find("Npc")->GetComponent<TimelinePlayer>()->IsPlaying());
    EXPECT_TRUE(brain->ActiveCamera());
    EXPECT_EQ(Tweens::Count(), 1);
}

// Two states hand over to each other for as long as the test runs. Changing state must reuse the
// existing bindings, and the field that only blink keys must still go back each time.
TEST_F(QuietAnimationTest, StatesThatTakeTurnsBindTheirClipsOnceAndStillPutBackWhatTheOtherKeyed) {
    AddAsset<AnimationClip>("anims/blink", R"({"type": "AnimationClip", "length": 0.1,
        "tracks": [{"field": "AnimatedProbe.glow", "keys": [[0, 1]]}, {"field": "AnimatedProbe.label", "keys": [[0, "blink"]]}]})");
    AddAsset<AnimationClip>("anims/stare", R"({"type": "AnimationClip", "length": 0.1,
        "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "stare"]]}]})");
    AddAsset<AnimatorController>("anims/eyes", R"({"type": "AnimatorController", "layers": [{"states": [
        {"name": "blink", "clip": "anims/blink", "transitions": [{"to": "stare", "hasExitTime": true}]},
        {"name": "stare", "clip": "anims/stare", "transitions": [{"to": "blink", "hasExitTime": true}]}]}]})");
    Ref<SceneObject> face = Spawn(R"({"name": "Face", "components": {"AnimatedProbe": {},
        "Animator": {"controller": "anims/eyes"}}})");
    Ref<AnimatedProbe> probe = face->GetComponent<AnimatedProbe>();
    Ref<Animator> animator = face->GetComponent<Animator>();
    // Half a second of 0.1 s states lets both be entered before the count is taken.
    Step(30);
    const std::size_t before = Testing::AllocationCount();
    int blinks = 0, stares = 0;
    // The state query and the comparisons run inside the measured stretch, so they must not
    // allocate either.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const bool blinking = animator->CurrentState().name == "blink";
        (blinking ? blinks : stares) += 1;
        // Only blinking keys the glow; staring puts back what it was before the first blink.
        EXPECT_EQ(probe->label, blinking ? "blink" : "stare");
        // The stare clip has no glow track, so the 0 is the restored value and not one that a clip
        // writes.
        EXPECT_EQ(probe->glow, blinking ? 1 : 0);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    // 60 frames last one second, about five turns of six frames for each state, so more than 10 of
    // each proves that they alternate.
    EXPECT_GT(blinks, 10);
    EXPECT_GT(stares, 10);
}

} // namespace
} // namespace Velmora
