/*
 * Runs the movement components of enemy attack steps and checks how long they hold a step, where
 * they leave the enemy and what they hand back afterwards. A test puts the aim on the board where
 * its component needs one, starts the step with Run, advances it by frames or seconds, and lets it
 * end or cuts it off with root->Stop(). Cancelled runs get checks of their own, because a
 * component cut short still has to settle its move, the board and the agent. Enemy, player and
 * board are shared by the rounds of a loop, so each loop restores what its previous round changed.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/MovementStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Flow/FlowStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/DashStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"

#include <limits>

#include "AttackStepTest.h"

namespace Velmora::Game {

class MovementStepComponentsTest : public AttackStepTest {
protected:
    // Fills the two board entries that stand for a locked-in aim. Dashes in FromLockIn mode depend
    // on them, so call this before Run; the Immediate test goes without, since that mode works out
    // its own aim.
    void Aim(Vec2 direction, float distance) {
        Board().Set(AttackKeys::AttackDirection, direction);
        Board().Set(AttackKeys::AttackDistance, distance);
    }
    std::string SeekerState() { return Seeker().CurrentStateName(); }

    // Travelling 2 units at speed 4 takes 2 / 4 = 0.5 s, and several expectations rest on that.
    // Components get a pointer to this member, so a test may still adjust it before its run.
    DashParameters dash = [] {
        DashParameters parameters;
        parameters.distance = 2;
        parameters.speed = 4;
        return parameters;
    }();
};

TEST_F(MovementStepComponentsTest, ADashHoldsItsStepUntilTheSteeringReportsItOver) {
    Aim({1, 0}, 4);
    auto component = std::make_shared<DashStepComponent>(DashDirectionMode::FromLockIn, 0.0f, 0.0f, false, &dash);
    // The step is given just 0.1 s, so the 0.5 s expected next has to come from the dash
    // stretching it.
    Run({component}, 0.1f);
    EXPECT_FLOAT_EQ(step->Duration(), 0.5f);
    const int frames = FramesUntilEnd();
    EXPECT_TRUE(component->DashFinished());
    EXPECT_NEAR(frames * FrameSeconds, 0.5, 0.1);
    EXPECT_NEAR(EnemyPosition().x, 2, 0.2);
    EXPECT_FALSE(User().DirectionLocked());
}

TEST_F(MovementStepComponentsTest, DistanceTrackingTakesTheDashOffTheAttackDistanceEvenWhenCancelled) {
    dash.multiDashDistanceTracking = true;
    for (bool cancel : {false, true}) {
        // Has to be set again in each round, because the dash of the previous round has already
        // lowered the distance from 4 to 2.
        Aim({1, 0}, 4);
        Run({std::make_shared<DashStepComponent>(DashDirectionMode::FromLockIn, 0.0f, 0.0f, false, &dash)}, 0.1f);
        if (cancel) {
            // Two frames are far less than the 0.5 s the dash needs. The full 2 units still come
            // off, 4 - 2 = 2, and not merely the part covered so far.
            Step(2);
            root->Stop();
        }
        FramesUntilEnd();
        EXPECT_FLOAT_EQ(Board().Get<float>(AttackKeys::AttackDistance), 2) << cancel;
    }
}

TEST_F(MovementStepComponentsTest, AnImmediateDashReAimsWhenItFiresLaterAndNotWhenItFiresAtOnce) {
    const Vec2 moved{0, 4};
    for (float start : {0.0f, 0.5f}) {
        // Player, body and agent all go back to their places, since the previous round moved each
        // of them. The agent keeps a position of its own, hence the warp beside the body's reset.
        player->GetObject().SetPosition(PlayerPosition);
        User().BodyObject().SetPosition(Vec2(0));
        Body().agent->Warp(Vec2(0));
        auto component = std::make_shared<DashStepComponent>(DashDirectionMode::Immediate, start, 0.0f, false, &dash);
        Run({component}, 1);
        // The player moves right after the start. A dash with start 0 has taken its aim by then,
        // while one with start 0.5 fires half a second into the 1 s step and must aim at the new
        // place.
        player->GetObject().SetPosition(moved);
        StepSeconds(0.6);
        const Vec2 aimedAt = start == 0 ? PlayerPosition : moved;
        EXPECT_NEAR(glm::dot(Normalized(component->ToTarget()), Normalized(aimedAt)), 1, 0.05) << start;
        root->Stop();
    }
}

TEST_F(MovementStepComponentsTest, DashByDistanceTakesTheFirstOptionBeyondTheTarget) {
    struct Case {
        float distance;
        float optionDistance;
    };
    // Each option is told apart by its own dash distance.
    for (const Case& c : {Case{1, 0.5f}, Case{3, 1}, Case{4, 1.5f}, Case{10, 1.5f}}) {
        // The limits are 2 and 4, with one option more than there are limits. Distance 1 is below
        // 2 and takes the first option, 3 is below 4 and takes the second. 4 is not beyond itself,
        // so it falls through to the last, as 10 does.
        Aim({1, 0}, c.distance);
        auto component = BuiltBy<ByDistanceDashStepComponent>(R"("type": "MultiCustomDashComponentNode",
            "normalizedStart": 0.5, "directionMode": "FromLockIn", "distances": [2, 4],
            "parameters": [{"distance": 0.5}, {"distance": 1}, {"distance": 1.5}])");
        ASSERT_TRUE(component);
        Run({component});
        EXPECT_FLOAT_EQ(dynamic_cast<const DashParametersComplete&>(component->Parameters()).distance, c.optionDistance)
            << c.distance;
        root->Stop();
    }
}

TEST_F(MovementStepComponentsTest, ADashThatAnnouncesItselfSaysWhichWayItGoes) {
    int forward = 0;
    int back = 0;
    Body().idTriggerContext->Register("dash-fwd", Callback<>{owner, [&] { ++forward; }});
    Body().idTriggerContext->Register("dash-back", Callback<>{owner, [&] { ++back; }});
    DashParametersComplete away;
    // Points against the aim, so this dash has to announce itself as going back, while the default
    // direction of the other one counts as forward.
    away.targetSpaceDirection = {-1, 0};
    for (const DashParametersBase* parameters : std::initializer_list<const DashParametersBase*>{&dash, &away}) {
        Aim({1, 0}, 4);
        // With no distance limits and a single option, that option is chosen whatever the
        // distance. The argument true turns the announcement on.
        Run({std::make_shared<ByDistanceDashStepComponent>(DashDirectionMode::FromLockIn, 0.0f, 0.0f, true,
                                                           std::vector<float>{},
                                                           std::vector<const DashParametersBase*>{parameters})});
        root->Stop();
    }
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(MovementStepComponentsTest, ACounterHoldsADashingOrWalkingEnemyOnlyUntilItsStepEnds) {
    WalkToPlayerStepComponent::Parameters walk;
    // Factories rather than finished components, so that each round builds a fresh one after its
    // aim is set.
    const std::vector<std::function<std::shared_ptr<HitActionStepComponentBase>()>> movers{
        [&] { return std::make_shared<DashStepComponent>(DashDirectionMode::FromLockIn, 0.0f, 0.0f, false, &dash); },
        [&] { return std::make_shared<WalkToPlayerStepComponent>(walk); }};
    for (const auto& mover : movers) {
        Aim({1, 0}, 4);
        Run({mover()}, 3);
        Step(3);
        Board().Set(AttackKeys::CounterHit, true);
        Step(2);
        EXPECT_EQ(SeekerState(), "StoppedState");
        // By now the 0.5 s dash would long be over, yet the 3 s step still runs: the hold is tied
        // to the step and not to the length of the movement.
        StepSeconds(1);
        EXPECT_EQ(SeekerState(), "StoppedState");
        root->Stop();
        // Cleared before the next mover starts, or it would begin with a counter already
        // registered.
        Board().Set(AttackKeys::CounterHit, false);
        Step(2);
        EXPECT_NE(SeekerState(), "StoppedState");
    }
}

TEST_F(MovementStepComponentsTest, AWalkEndsWithItsFirstHitAndGivesTheSteeringBack) {
    WalkToPlayerStepComponent::Parameters walk;
    walk.speedMultiplier = 2;
    // Read before the walk starts, as the reference for both the doubled speed and its return.
    const float speed = Body().agent->Speed();
    Run({std::make_shared<WalkToPlayerStepComponent>(walk)}, 5);
    Step(2);
    EXPECT_TRUE(Seeker().ApproachModeOn());
    EXPECT_FLOAT_EQ(Body().agent->Speed(), speed * 2);
    Body().callbacks.hitUnit.Invoke();
    Step();
    EXPECT_FALSE(Running());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(Seeker().ApproachModeOn());
    EXPECT_FLOAT_EQ(Body().agent->Speed(), speed);
}

TEST_F(MovementStepComponentsTest, AnInstantDashBlinksOnceAlsoWhenCancelledBeforeItsMoment) {
    InstantDashStepComponent::Parameters blink;
    blink.dashTime = 0.8f;
    // Equal limits pin the blink to 1.5 units although the target is 4 away, so a second blink
    // would show up as x = 3.
    blink.minDistance = 1.5f;
    blink.maxDistance = 1.5f;
    blink.clearDirection = true;
    Aim({1, 0}, 4);
    auto component = std::make_shared<InstantDashStepComponent>(blink);
    Run({component}, 1);
    Step(3);
    // Three frames in, the blink's moment at 0.8 has not come, so it is the stop that triggers the
    // move.
    root->Stop();
    EXPECT_TRUE(component->Dashed());
    Step();
    EXPECT_NEAR(EnemyPosition().x, 1.5, 0.05);
    EXPECT_FALSE(Board().IsSet(AttackKeys::AttackDirection));
}

TEST_F(MovementStepComponentsTest, AWarpLeavesTheAgentOffOnlyAfterANormalEndWithoutReEnabling) {
    struct Case {
        bool cancel;
        bool reEnableAgent;
        bool agentOn;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        User().BodyObject().SetPosition(Vec2(0));
        // The first case leaves the agent switched off, so it has to be switched on again before
        // the next warp.
        Body().agent->SetEnabled(true);
        Step();
        WarpToTargetStepComponent::Parameters warp;
        warp.dashTime = 0.5f;
        warp.distance = 1;
        warp.orientation = StepOrientation::Away;
        warp.reEnableAgent = c.reEnableAgent;
        Board().Set(AttackKeys::AttackPosition, Vec3(PlayerPosition, 0));
        Aim({1, 0}, 4);
        Run({std::make_shared<WarpToTargetStepComponent>(warp)}, 1);
        Step(3);
        if (c.cancel)
            root->Stop();
        FramesUntilEnd();
        Step();
        SCOPED_TRACE(c.cancel);
        EXPECT_NEAR(EnemyPosition().x, PlayerPosition.x - 1, 0.05);
        EXPECT_EQ(Body().agent->IsEnabled(), c.agentOn);
        if (c.agentOn) {
            EXPECT_TRUE(Body().agent->IsOnNavMesh());
        }
    }
}

TEST_F(MovementStepComponentsTest, StandingStillLastsTheStepAndFreesTheFacing) {
    Run({DashUtils::ToHitsStepComponent(dash, false, DashDirectionMode::FromLockIn)}, 0.5f);
    Step(2);
    EXPECT_EQ(SeekerState(), "StoppedState");
    // The test sets this lock itself, so finding it released after the end shows that the
    // component clears a facing it did not lock.
    User().LockCustomDirection(Vec3(1, 0, 0));
    FramesUntilEnd();
    EXPECT_FALSE(User().DirectionLocked());
    Step(3);
    EXPECT_NE(SeekerState(), "StoppedState");

    // A step without end stands for as long as it runs, and no longer.
    Run({DashUtils::ToHitsStepComponent(dash, false, DashDirectionMode::FromLockIn),
         std::make_shared<StepDurationManipulation>(StepDurationManipulation::Mode::Hold,
                                                    std::numeric_limits<float>::infinity()),
         std::make_shared<FinishStepOnHit>(false)},
        0.5f);
    // Four times the 0.5 s the step was given, so it is the infinite hold that keeps it open until
    // the hit.
    StepSeconds(2);
    EXPECT_EQ(SeekerState(), "StoppedState");
    Body().callbacks.hitUnit.Invoke();
    Step(3);
    EXPECT_FALSE(Running());
    EXPECT_NE(SeekerState(), "StoppedState");
}

TEST_F(MovementStepComponentsTest, WithoutTargetOrMotionTheAttackVectorIsARandomUnitVector) {
    const Ref<Enemy> alone = Spawn<Enemy>(FixtureEnemy());
    Step();
    ASSERT_FALSE(alone->Impl().LastValidTarget());
    // The direction is random, so just the length can be checked, and it is 1 even when no
    // normalizing is asked for. With a target, the unnormalized vector keeps the real distance, 4.
    for (bool normalized : {true, false})
        EXPECT_NEAR(glm::length(DashUtils::CalculateAttackVector(alone->Impl(), normalized)), 1, 1e-4);
    EXPECT_NEAR(glm::length(DashUtils::CalculateAttackVector(User(), false)), 4, 0.05);
}

} // namespace Velmora::Game
