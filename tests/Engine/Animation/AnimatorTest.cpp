/*
 * Drives an animator frame by frame and reads the outcome from a probe component on the animated
 * object and on its child Hitbox. The fixture registers clips and a two-layer controller as JSON.
 * Tests then request states or set parameters, step the game, and look at the probe's fields, its
 * list of heard events and the reported state. A request takes effect on a later step, so nearly
 * every check follows a Step or Advance. Some tests skip the animator and sample clips or fire
 * events directly, and the last two run the content check over faulty files.
 */
#include "AnimatedProbe.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/ClipBinding.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

// Hitbox starts inactive, so its probe has no enables yet. Tests count activations from zero and
// expect the object to return to inactive when a clip lets go of it.
constexpr const char* Hero = R"({"name": "Hero", "components": {"AnimatedProbe": {}},
    "children": [{"name": "Hitbox", "active": false, "components": {"AnimatedProbe": {}}}]})";

// Holds the hero with its animator already set to anims/hero. No frame has run when a test body
// begins, so a test that needs the default state idle has to step first.
class AnimatorTest : public GameTest {
public:
    AnimatorTest() {
        AddAsset<AnimationClip>("anims/idle", R"({"type": "AnimationClip", "length": 1, "loop": true,
            "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "idle"]]}, {"field": "AnimatedProbe.glow", "keys": [[0, 1]]}]})");
        AddAsset<AnimationClip>("anims/walk", R"({"type": "AnimationClip", "length": 0.5, "loop": true,
            "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "walk"]]}]})");
        // The timings are what the attack tests count on: Hitbox is active from 0.1 to 0.4 and
        // OnKeyframe falls at 0.2, inside that window. The clip neither loops nor has an exit, so
        // the state stays after its end.
        AddAsset<AnimationClip>("anims/attack", R"({"type": "AnimationClip", "length": 0.5,
            "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "attack"]]},
                       {"path": "Hitbox", "field": "SceneObject.active", "keys": [[0, false], [0.1, true], [0.4, false]]}],
            "events": [{"time": 0.2, "call": "OnKeyframe"}]})");
        AddAsset<AnimationClip>("anims/short", R"({"type": "AnimationClip", "length": 0.2,
            "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "short"]]}]})");
        AddAsset<AnimationClip>("anims/glow", R"({"type": "AnimationClip", "length": 1,
            "tracks": [{"field": "AnimatedProbe.glow", "keys": [[0, 5]]}]})");
        // The walk state has no transitions, which lets a trigger stay pending there. The die
        // state points to a state that does not exist, and one test relies on that transition
        // never being taken. Face keys the same glow field as idle, so the two layers compete for
        // it.
        AddAsset<AnimatorController>("anims/hero", R"({"type": "AnimatorController",
            "parameters": [{"name": "dead", "type": "Bool"}, {"name": "hit", "type": "Trigger"},
                           {"name": "pace", "type": "Float", "value": 1.5}],
            "layers": [{"name": "Base", "states": [
                {"name": "idle", "clip": "anims/idle", "transitions": [
                    {"to": "die", "conditions": [{"parameter": "dead"}]},
                    {"to": "flinch", "conditions": [{"parameter": "hit"}]}]},
                {"name": "walk", "clip": "anims/walk", "speed": 2, "speedParameter": "pace"},
                {"name": "attack", "clip": "anims/attack"},
                {"name": "flinch", "clip": "anims/short", "transitions": [{"to": "idle", "hasExitTime": true}]},
                {"name": "die", "clip": "anims/short", "transitions": [{"to": "nowhere", "hasExitTime": true}]}]},
              {"name": "Face", "weight": 1, "states": [{"name": "glowing", "clip": "anims/glow"}]}]})");
        // Shares only the parameter pace with anims/hero, and has a single layer, so a swap shows
        // which values survive and which states are replaced.
        AddAsset<AnimatorController>("anims/other", R"({"type": "AnimatorController",
            "parameters": [{"name": "pace", "type": "Float"}],
            "layers": [{"name": "Base", "states": [{"name": "rest", "clip": "anims/short"}]}]})");
        hero = Spawn(Hero);
        probe = hero->GetComponent<AnimatedProbe>();
        hitbox = hero->Find("Hitbox");
        animator = hero->AddComponent<Animator>();
        animator->controller = Content::Load<AnimatorController>("anims/hero");
    }

    Ref<SceneObject> hero;
    Ref<SceneObject> hitbox;
    Ref<AnimatedProbe> probe;
    Ref<Animator> animator;
};

// Samples one clip with five kinds of track at chosen times, without an animator. Glow and
// position interpolate between keys, while label, active and the stepped tint hold the last key
// reached.
TEST_F(AnimatorTest, ClipTracksWriteFieldsAndObjectStateAtEachTime) {
    auto* clip = AddAsset<AnimationClip>("anims/mixed", R"({"type": "AnimationClip", "length": 1,
        "tracks": [{"field": "AnimatedProbe.glow", "keys": [[0, 0], [1, 10]]},
                   {"field": "AnimatedProbe.label", "frames": ["a", "b", "c", "d"], "frameRate": 4},
                   {"path": "Hitbox", "field": "SceneObject.active", "keys": [[0, false], [0.25, true], [0.75, false]]},
                   {"field": "AnimatedProbe.tint", "step": true, "keys": [[0, "#000000"], [1, "#FFFFFF"]]},
                   {"path": "Hitbox", "field": "SceneObject.position", "keys": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}]})");
    struct Case {
        float time;
        float glow;
        const char* label;
        bool hitboxActive;
        Color tint;
    };
    // At 4 frames a second the label index is the time times 4, rounded down: 0.3 gives 1.2 and so
    // "b", 0.8 gives 3.2 and so "d". At time 1 the index would be 4, past the list, and the last
    // frame "d" stays. The final row goes back to 0.3 to show that sampling does not depend on
    // moving forwards.
    const Case cases[] = {
        {0, 0, "a", false, Color::Black()},   {0.3f, 3, "b", true, Color::Black()},
        {0.6f, 6, "c", true, Color::Black()}, {0.8f, 8, "d", false, Color::Black()},
        {1, 10, "d", false, Color::White()},  {0.3f, 3, "b", true, Color::Black()},
    };
    ClipBinding binding(*clip, *hero);
    for (const Case& c : cases) {
        binding.Sample(c.time, nullptr);
        EXPECT_NEAR(probe->glow, c.glow, 1e-4f) << c.time;
        EXPECT_EQ(probe->label, c.label) << c.time;
        EXPECT_EQ(hitbox->ActiveSelf(), c.hitboxActive) << c.time;
        EXPECT_EQ(probe->tint, c.tint) << c.time;
        EXPECT_NEAR(hitbox->Position().y, 2 * c.time, 1e-4f) << c.time;
    }
    // Hitbox turns on at 0.3, stays on at 0.6, turns off at 0.8 and turns on again at the last
    // 0.3. That makes two enables, so writing true to an active object must not enable it again.
    EXPECT_EQ(hitbox->GetComponent<AnimatedProbe>()->enables, 2);
}

TEST_F(AnimatorTest, ClipFramesKeyTheSpritesOfARenderer) {
    auto* a = AddAsset<Sprite>("test/frame-a", R"({"type": "Sprite", "rect": [0, 0, 16, 16]})");
    auto* b = AddAsset<Sprite>("test/frame-b", R"({"type": "Sprite", "rect": [16, 0, 16, 16]})");
    auto* walk = AddAsset<AnimationClip>("anims/frames", R"({"type": "AnimationClip", "loop": true, "length": 0.5,
        "tracks": [{"path": "Body", "field": "SpriteRenderer.sprite", "frames": ["test/frame-a", "test/frame-b"],
                    "frameRate": 4}]})");
    Ref<SpriteRenderer> body = Spawn(R"({"name": "Walker", "children": [{"name": "Body",
        "components": {"SpriteRenderer": {}}}]})")
                                   ->Find("Body")
                                   ->GetComponent<SpriteRenderer>();
    // Track paths are relative to the object given to the binding, so it must be the parent of
    // Body and not Body itself.
    ClipBinding binding(*walk, *body->GetObject().Parent());
    // The frames start at 0 and 0.25. LocalTime folds 0.6 to 0.1 and shows the first sprite again,
    // but exactly 0.5 still counts as the end of the first pass and shows the second one.
    for (const auto& [time, sprite] : {std::pair{0.0f, a}, {0.2f, a}, {0.3f, b}, {0.5f, b}, {0.6f, a}}) {
        binding.Sample(walk->LocalTime(time), nullptr);
        EXPECT_EQ(body->sprite, sprite) << time;
    }
}

// Fires events over time ranges directly. A range excludes its start unless includeFrom is set and
// includes its end, so adjoining ranges meet an event on their border once.
TEST_F(AnimatorTest, EventsFireOnceAtTheStartAtTheEndAndAcrossLongSteps) {
    const char* events = R"([{"time": 0, "call": "Say", "with": "start"}, {"time": 0.5, "call": "OnKeyframe"},
                             {"time": 1, "trigger": "end"}])";
    auto* once = AddAsset<AnimationClip>(
        "anims/once", fmt::format(R"({{"type": "AnimationClip", "length": 1, "events": {}}})", events));
    auto* looped = AddAsset<AnimationClip>(
        "anims/looped", fmt::format(R"({{"type": "AnimationClip", "length": 1, "loop": true, "events": {}}})", events));
    struct Case {
        const AnimationClip* clip;
        float from, to;
        bool includeFrom;
        std::vector<std::string> heard;
    };
    // The looped range from 0.4 to 2.6 crosses 0.5, 1, 1.5, 2 and 2.5. At 1 and at 2 the end of
    // one pass comes before the start of the next. The range from 1 to 1.2 hears nothing, because
    // the range that ended at 1 already covered both. A clip that does not loop fires its end
    // once, even when the range runs on to 5.
    const Case cases[] = {
        {once, 0, 0, true, {"start"}},
        {once, 0, 0.1f, false, {}},
        {once, 0, 5, true, {"start", "key", "#end"}},
        {once, 0.5f, 1, false, {"#end"}},
        {once, 1, 2, false, {}},
        {looped, 0.4f, 2.6f, false, {"key", "#end", "start", "key", "#end", "start", "key"}},
        {looped, 1, 1.2f, false, {}},
    };
    for (const Case& c : cases) {
        probe->heard.clear();
        c.clip->FireEvents(*hero, c.from, c.to, c.includeFrom);
        EXPECT_EQ(probe->heard, c.heard) << c.from << " to " << c.to;
    }
}

TEST_F(AnimatorTest, PlayedStateShowsItsLengthAndSpeedFromTheNextFrame) {
    Step();
    EXPECT_EQ(animator->CurrentState().name, "idle");
    animator->Play("walk");
    // Play only records a request. Until the next step the name and the clip length still describe
    // idle.
    EXPECT_EQ(animator->CurrentState().name, "idle");
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 1);
    Step();
    const AnimatorStateInfo walk = animator->CurrentState();
    EXPECT_EQ(walk.name, "walk");
    EXPECT_FLOAT_EQ(walk.length, 0.5f);
    // The state's speed 2 is multiplied by the parameter pace, 1.5, which gives 3. The reported
    // length stays that of the clip, 0.5, and is not divided by the speed.
    EXPECT_FLOAT_EQ(walk.speed, 3);
    EXPECT_EQ(probe->label, "walk");
    animator->Play("attack");
    animator->Play("die");
    Step();
    EXPECT_EQ(animator->CurrentState().name, "die") << "the last request wins";
}

// Normalised time counts passes of the clip and is not folded back into 0 to 1 when the clip
// loops.
TEST_F(AnimatorTest, NormalisedTimePassesOneWhenLoopingAndReplayRestartsOnlyWithATime) {
    animator->Play("walk");
    Step();
    Advance(0.5);
    // 0.5 s at speed 3 over a 0.5 s clip is three passes.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 3, 0.01f);
    // Without a start time, playing the state that is already current changes nothing, so the
    // count goes on beyond 3. The explicit 0 below forces a restart, and the first frame after it
    // shows time zero without advancing.
    animator->Play("walk");
    Step();
    EXPECT_GT(animator->CurrentState().normalizedTime, 3);
    animator->Play("walk", 0, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0);
}

// A trigger stays set until a transition that names it is taken, and that transition clears it.
TEST_F(AnimatorTest, TriggersLatchUntilATransitionUsesThem) {
    animator->Play("walk");
    Step();
    animator->SetTrigger("hit");
    // Three frames pass in walk, which has no transition to use the trigger, so it must still read
    // as true.
    Step(3);
    EXPECT_EQ(animator->CurrentState().name, "walk");
    EXPECT_TRUE(animator->GetBool("hit"));
    animator->Play("idle");
    // Two frames are needed: one for the requested idle to start and one for its transition to
    // flinch to be seen.
    Step(2);
    EXPECT_EQ(animator->CurrentState().name, "flinch");
    EXPECT_FALSE(animator->GetBool("hit"));
    // The flinch clip lasts 0.2 s and leaves by exit time, so 0.25 s is enough to be back in idle.
    Advance(0.25);
    EXPECT_EQ(animator->CurrentState().name, "idle");
    animator->SetBool("dead", true);
    Step(2);
    EXPECT_EQ(animator->CurrentState().name, "die");
    Advance(0.5);
    EXPECT_EQ(animator->CurrentState().name, "die") << "a transition to a missing state is never taken";
}

// Covers two ways out of a running attack: starting it again from zero, and changing to a clip
// that does not key Hitbox.
TEST_F(AnimatorTest, LeavingAStatePutsBackWhatTheNextClipLeavesAloneAndReplayRearms) {
    Ref<AnimatedProbe> volume = hitbox->GetComponent<AnimatedProbe>();
    animator->Play("attack");
    Step();
    Advance(0.2);
    EXPECT_TRUE(hitbox->ActiveSelf());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"key"}));
    // The explicit time 0 rewinds the clip, so Hitbox turns off again and its activation window
    // can open a second time. Without the time, the attack would carry on and the probe would
    // count one enable instead of two.
    animator->Play("attack", 0, 0.0f);
    Step();
    EXPECT_FALSE(hitbox->ActiveSelf());
    Advance(0.15);
    EXPECT_TRUE(hitbox->ActiveSelf());
    EXPECT_EQ(volume->enables, 2);
    animator->Play("idle");
    Step();
    // The idle clip has no track for Hitbox, so the value comes from putting back the state before
    // the attack, which was inactive.
    EXPECT_FALSE(hitbox->ActiveSelf());
    EXPECT_EQ(probe->label, "idle");
}

TEST_F(AnimatorTest, ALongFrameMeetsEveryEventOnce) {
    animator->Play("attack");
    Step();
    // One frame of 2 s is longer than the whole 0.5 s clip and steps over the event at 0.2. The
    // event must still be heard, and the second long frame must not repeat it. Normalised time
    // keeps growing although the clip does not loop.
    Step(1, 2.0);
    Step(1, 2.0);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"key"}));
    EXPECT_GT(animator->CurrentState().normalizedTime, 1);
}

// The first event destroys the object while two more events of the clip and the whole second layer
// are still to be handled.
TEST_F(AnimatorTest, AnEventHandlerMayDestroyTheAnimatedObject) {
    AddAsset<AnimationClip>("anims/vanish", R"({"type": "AnimationClip", "length": 0.5,
        "events": [{"time": 0.1, "call": "Vanish"}, {"time": 0.1, "call": "OnKeyframe"}, {"time": 0.2, "call": "Say"}]})");
    AddAsset<AnimatorController>("anims/vanishing", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "go", "clip": "anims/vanish"}]}, {"states": [{"name": "go", "clip": "anims/vanish"}]}]})");
    animator->SetController(Content::Load<AnimatorController>("anims/vanishing"));
    Step();
    Step(1, 0.3);
    EXPECT_FALSE(hero);
    // The steps after the destruction show that later frames run without the animator's object.
    Step(3);
}

TEST_F(AnimatorTest, LaterLayersWriteOverEarlierOnes) {
    Step();
    // Idle on layer 0 keys glow to 1 and Face on layer 1 keys it to 5. The layers are applied in
    // order, so 5 remains.
    EXPECT_FLOAT_EQ(probe->glow, 5);
    EXPECT_EQ(animator->CurrentState(1).name, "glowing");
    EXPECT_EQ(animator->LayerIndex("Face"), 1);
}

// A new controller starts in its own first state and drops the pending state, but a parameter that
// both controllers declare keeps its current value, here 4.
TEST_F(AnimatorTest, SwappedControllerStartsItsOwnDefaultsAndKeepsSharedParameters) {
    animator->SetFloat("pace", 4);
    animator->Play("walk");
    Step();
    animator->SetController(Content::Load<AnimatorController>("anims/other"));
    EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 4);
    Step();
    EXPECT_EQ(animator->CurrentState().name, "rest");
    EXPECT_EQ(animator->LayerCount(), 1);
    EXPECT_EQ(probe->label, "short");
}

// An unknown name leaves the current state alone and logs one warning instead of throwing.
TEST_F(AnimatorTest, UnknownStatesAndParametersAreWarnedAboutAndChangeNothing) {
    Step();
    animator->Play("fly");
    animator->SetBool("flying", true);
    Step();
    EXPECT_EQ(animator->CurrentState().name, "idle");
    EXPECT_EQ(Logged("no state \"fly\""), 1);
    EXPECT_EQ(Logged("no parameter \"flying\""), 1);
}

TEST_F(AnimatorTest, AnEventThatNothingReceivesIsWarnedAboutOnce) {
    auto* clip = AddAsset<AnimationClip>("anims/unheard", R"({"type": "AnimationClip", "length": 1,
        "events": [{"time": 0.5, "call": "OnWhistle"}]})");
    // The event is crossed three times but logged once, so a looping clip would not flood the log.
    for (int i = 0; i < 3; ++i)
        clip->FireEvents(*hero, 0, 1, true);
    EXPECT_EQ(Logged("\"OnWhistle\" of anims/unheard has no receiver"), 1);
}

// Each fault in the two files should give its own message, so one mistake must not hide the
// others.
TEST_F(AnimatorTest, ContentCheckReportsBadTracksAndTransitions) {
    AddFile("anims/broken.json", R"({"type": "AnimationClip", "length": 1,
        "tracks": [{"field": "AnimatedProbe.glw", "keys": [[0, 1]]}, {"field": "nodot", "keys": [[0, 1]]},
                   {"field": "AnimatedProbe.glow", "keys": [[0, "bright"]]}],
        "events": [{"time": 0, "call": "AnimatedProbe.Shout"}, {"time": 0}]})");
    AddFile("anims/lost.json", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "a", "transitions": [{"to": "b", "conditions": [{"parameter": "x"}]}]},
                               {"name": "a"}]}]})");
    std::string mistakes;
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("\"glw\""), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("nodot"), std::string::npos) << mistakes;
    // Tracks are counted from zero in messages: tracks/2 is the third one, whose key "bright" is
    // text for a number field.
    EXPECT_NE(mistakes.find("anims/broken.json: tracks/2"), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("no method \"Shout\""), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("either \"call\" or \"trigger\""), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("state \"b\""), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("parameter \"x\""), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("\"a\" comes twice"), std::string::npos) << mistakes;
}

// The clip alone cannot show whether its paths exist. The check has to follow the template's
// animator to its controller and clip, then look for the paths below that template's root.
TEST_F(AnimatorTest, ContentCheckReportsClipTargetsMissingBelowTheAnimator) {
    AddFile("anims/reach.json", R"({"type": "AnimationClip", "length": 1,
        "tracks": [{"path": "Sword", "field": "SceneObject.active", "keys": [[0, true]]},
                   {"path": "Hitbox", "field": "AnimatedProbe.glow", "keys": [[0, 1]]},
                   {"path": "Shield", "field": "AnimatedProbe.glow", "keys": [[0, 1]]}]})");
    AddFile("anims/reacher.json", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "swing", "clip": "anims/reach"}]}]})");
    AddFile("templates/reacher.json", R"({"components": {"Animator": {"controller": "anims/reacher"}},
        "children": [{"name": "Hitbox", "components": {"AnimatedProbe": {}}}, {"name": "Shield"}]})");
    std::string mistakes;
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("no object \"Sword\""), std::string::npos) << mistakes;
    // Hitbox exists and has the component, so it must not be mentioned at all. This guards against
    // reports about correct tracks.
    EXPECT_EQ(mistakes.find("\"Hitbox\""), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("\"Shield\" has no AnimatedProbe"), std::string::npos) << mistakes;
}

} // namespace
} // namespace Velmora
