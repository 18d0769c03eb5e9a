/*
 * Tests the attack step components that play animations, aim, and turn or walk the enemy. Run puts
 * components into a step with a given duration and starts it; the tests then move frames on and
 * watch the step, the attack blackboard and the log. Some components stretch the step beyond the
 * duration asked for, so its length is part of what is checked. Others must act, or clean up, when
 * the step ends early.
 */
#include "Common/Animation/AnimationSetup.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Animations/AnimationComponentNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationSetupChangeComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AttackAimStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/MovementStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TurnWalkAnimationComponent.h"

#include "AttackStepTest.h"

namespace Velmora::Game {

using AnimationStepComponentsTest = AttackStepTest;

TEST_F(AnimationStepComponentsTest, AWaitingAnimationHoldsItsStepUntilTheClipEnds) {
    const float clip = Animations().GetDuration("lunge-windup");
    auto animation = BuiltBy<AnimationStepComponent>(R"("type": "PlayAnimationComponentNode",
        "parameters": {"startDelay": 0.2, "waitForAnimation": true, "animation": "lunge-windup"})");
    ASSERT_TRUE(animation);
    // The step asks for just 0.1 s, but the waiting animation stretches it to its start delay plus
    // the clip's length.
    Run({animation}, 0.1f);
    EXPECT_FLOAT_EQ(step->Duration(), clip + 0.2f);
    EXPECT_FALSE(animation->HasAnimationStarted());
    // Passes the 0.2 s start delay, before which the animation must not have begun.
    StepSeconds(0.25);
    EXPECT_TRUE(animation->HasAnimationStarted());
    const int frames = FramesUntilEnd();
    EXPECT_TRUE(animation->IsAnimationOver());
    // The 0.25 s already played are added to the counted frames, since the total from the start of
    // the step is what must match.
    EXPECT_NEAR(0.25 + frames * FrameSeconds, clip + 0.2, 0.1);
}

TEST_F(AnimationStepComponentsTest, ALoopIsOverAtTheEndOfItsFirstLoopAndACounterFreezesThePose) {
    const float clip = Animations().GetDuration("idle");
    auto animation =
        std::make_shared<AnimationStepComponent>(AnimationStepComponent::Parameters{.loop = true, .animation = "idle"});
    // Ten seconds keep the step running well past one loop, so that its end cannot be what makes
    // the animation count as over.
    Run({animation}, 10);
    StepSeconds(clip * 0.5);
    EXPECT_FALSE(animation->IsAnimationOver());
    // Half a loop plus 0.6 of one makes 1.1 loops, just beyond the end of the first. The clip goes
    // on looping but is reported as over from there.
    StepSeconds(clip * 0.6);
    EXPECT_TRUE(animation->IsAnimationOver());
    Board().Set(AttackKeys::CounterHit, true);
    Step();
    EXPECT_TRUE(Animations().IsPaused());
    root->Stop();
    Board().Set(AttackKeys::CounterHit, false);
}

TEST_F(AnimationStepComponentsTest, ASetupChangePlaysTheNewSetupsClipAndMayTimeTheStepByIt) {
    AnimationSetupChangeNode node;
    node.setup = Content::Load<Common::AnimationSetup>("anims/enemies/thrower");
    node.clipId = "throw-windup";
    auto change = std::make_shared<AnimationSetupChangeComponent>(node);
    Run({change}, 0.1f);
    EXPECT_FLOAT_EQ(step->Duration(), node.ClipDuration());
    EXPECT_EQ(Logged("Play Once: throw-windup"), 1);
    const int frames = FramesUntilEnd();
    // Allows two frames of difference, because the step can only end on a frame and the clip's
    // length need not be a whole number of them.
    EXPECT_NEAR(frames * FrameSeconds, node.ClipDuration(), 2 * FrameSeconds);

    // A clip that the setup lacks fails the step's start, and the step does not stay behind.
    node.clipId = "no-such-clip";
    EXPECT_THROW(Run({node.BuildComponent()}, 0.1f), MissingKeyError);
    EXPECT_FALSE(step->IsRunning());
    // A step still observing the clock would be updated later although it never started properly.
    EXPECT_FALSE(step->ObservesClock());
}

TEST_F(AnimationStepComponentsTest, TheAimLocksDirectionDistanceAndPositionOnItsFirstUpdate) {
    // Makes a 3-4-5 triangle with the enemy at the origin: the distance is 5 and the direction
    // (3/5, 4/5) = (0.6, 0.8).
    player->GetObject().SetPosition(Vec2(3, 4));
    // Raised beforehand to show that starting the step clears what an earlier aim left behind.
    Board().Set(AttackKeys::HasAimed, true);
    // A time of 0 makes the aim due on the first update, not during the start itself, so it has
    // not fired right after Run.
    auto aim = BuiltBy<AttackAimStepComponent>(R"("type": "AttackAimStepComponentNode", "aimTimeNormalized": 0)");
    ASSERT_TRUE(aim);
    Run({aim});
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::HasAimed));
    EXPECT_FALSE(aim->Fired());
    Step();
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::HasAimed));
    EXPECT_NEAR(Board().Get<float>(AttackKeys::AttackDistance), 5, 1e-3);
    EXPECT_NEAR(glm::distance(Board().Get<Vec2>(AttackKeys::AttackDirection), Vec2(0.6f, 0.8f)), 0, 1e-3);
    EXPECT_NEAR(Board().Get<Vec3>(AttackKeys::AttackPosition).y, 4, 1e-3);
    root->Stop();
}

TEST_F(AnimationStepComponentsTest, TheAimFollowsTheTargetUntilItsMomentAndFiresWhenTheStepEndsFirst) {
    // The aim is due at 0.9 of a one-second step, which two frames do not reach. Until then the
    // enemy keeps turning to the target, so it looks at the new position.
    auto aim = std::make_shared<AttackAimStepComponent>(0.9f, true);
    Run({aim}, 1);
    player->GetObject().SetPosition(Vec2(0, -4));
    Step(2);
    EXPECT_NEAR(Seeker().LookDirection().y, -1, 1e-3);
    // Stopping before the aim's moment must still lock it; otherwise whatever follows would read
    // an old direction and position.
    root->Stop();
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::HasAimed));
    EXPECT_NEAR(Board().Get<Vec3>(AttackKeys::AttackPosition).y, -4, 1e-3);

    // Disabled, the aim only says that nothing is aimed.
    Board().Set(AttackKeys::AttackDistance, 7.0f);
    Run({std::make_shared<AttackAimStepComponent>(0.0f, false)}, 0.1f);
    FramesUntilEnd();
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::HasAimed));
    EXPECT_EQ(Board().Get<float>(AttackKeys::AttackDistance), 7);
}

TEST_F(AnimationStepComponentsTest, TurnWalkPlaysTheLatestTurnAndNothingOnceItsStepHasEnded) {
    TurnWalkAnimationComponent::Parameters turnWalk{.requiredLoops = 1,
                                                    .playTurnAtStart = true,
                                                    .walkAnimation = "walk",
                                                    .turnAnimation = "disarm-react-perfect",
                                                    .turnTrigger = "turned"};
    // As inside an attack, the enemy's own movement animations keep still.
    User().IsAnimationLocked = true;
    int turns = 0;
    // The turn trigger is counted here, so the test can wait for a turn itself instead of for a
    // fixed time.
    Body().idTriggerContext->Register("turned", Callback<>{owner, [&] { ++turns; }});
    const auto walks = [this] { return Logged("Play Looped: walk"); };
    WalkToPlayerStepComponent::Parameters walk;
    auto component = std::make_shared<TurnWalkAnimationComponent>(turnWalk);
    Run({std::make_shared<WalkToPlayerStepComponent>(walk), component}, 0.1f);
    // Bounded at 60 frames, so a turn that never comes fails the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 && turns == 0; ++frame)
        Step();
    ASSERT_EQ(turns, 1);
    EXPECT_TRUE(component->FacingRight());
    // The target changes sides before the first turn has ended: that turn's clip is replaced, and only the second
    // turn starts the walk.
    player->GetObject().SetPosition(Vec2(-6, 0));
    for (int frame = 0; frame < 60 && component->FacingRight(); ++frame)
        Step();
    ASSERT_EQ(turns, 2);
    EXPECT_EQ(walks(), 0);
    // Measured from the second turn. Had the replaced first turn kept its own wait, a second walk
    // would have been started and the count would be 2.
    StepSeconds(Animations().GetDuration("disarm-react-perfect") + 0.1);
    EXPECT_EQ(walks(), 1);
    FramesUntilEnd();
    // The required loop holds the step open beyond its 0.1 s until the walk has played through
    // once.
    EXPECT_GE(component->LoopCount(), 1);

    // A step that ends before the enemy moves leaves no wait behind to start a walk later.
    Seeker().SetTarget(Ref<SceneObject>());
    StepSeconds(1);
    Body().agent->ResetPath();
    Body().agent->SetVelocity(Vec2(0));
    Step();
    const int walksBefore = walks();
    const int turnsBefore = turns;
    // With no loops required, the step may end after its 0.1 s, before any movement.
    turnWalk.requiredLoops = 0;
    Run({std::make_shared<TurnWalkAnimationComponent>(turnWalk)}, 0.1f);
    FramesUntilEnd();
    ASSERT_FALSE(Running());
    // The enemy gets a reason to move again after the step is over. A wait left behind would now
    // show up as one more walk or turn.
    Seeker().SetTarget(Ref<SceneObject>(player->GetObject()));
    StepSeconds(2);
    EXPECT_EQ(walks(), walksBefore);
    EXPECT_EQ(turns, turnsBefore);
}

} // namespace Velmora::Game
