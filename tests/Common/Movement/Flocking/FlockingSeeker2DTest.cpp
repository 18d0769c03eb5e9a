/*
 * Runs flocking seekers in a small walled room and checks their state, look direction, agent
 * settings and position as time advances. The constructor builds the room and registers the
 * movement styles; Seeker() then spawns a seeker that names those styles by path, and the tests
 * give it targets, stops, dashes or an approach mode. A stop or dash replaces the current state
 * for a while, after which the seeker returns to following, or to NoTargetState without a target.
 * Most of the expected numbers follow from distance divided by speed, with checks placed shortly
 * before and after the moment of change.
 */
#include "Support/GameTest.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/Flocking/FlockingSeekerState.h"
#include "Common/Movement/Flocking/LookAtSeekerDirection.h"
#include "Common/Movement/Flocking/Markers/ArenaArea.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Common/Movement/Flocking/States/FollowStates.h"
#include "Common/Movement/Flocking/States/SteeringStates.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora {

using Common::FlockingSeeker2D;
using Common::MovementStyle;

namespace {

/// A follow state that counts the target changes it hears.
class CountingState final : public FlockingSeeker2D::FollowStateBase {
public:
    // The state keeps only a pointer to the count, so whatever owns the count must outlive the
    // state.
    explicit CountingState(int& changes) : changes_(&changes) {}
    void OnTargetChanged() override {
        ++*changes_;
        // The base class still handles the change, so counting does not alter how the state
        // follows.
        FollowStateBase::OnTargetChanged();
    }

private:
    int* changes_;
};

// The count lives in the style rather than in the state, because GenerateState makes a new state
// on each call and a count kept there would start over.
class CountingStyle final : public MovementStyle {
public:
    std::shared_ptr<FlockingSeeker2D::State> GenerateState() const override {
        return std::make_shared<CountingState>(changes);
    }
    // Mutable because GenerateState is const, yet the states it makes need to write to the count.
    mutable int changes = 0;
};

} // namespace

class FlockingSeeker2DTest : public GameTest {
protected:
    // A floor 20 by 10 around the origin, with a wall across it at x 0 from the bottom edge up to y 3.
    FlockingSeeker2DTest() {
        // The wall is 8 high and centred at y -1, so it spans -5 to 3 and leaves an opening from 3
        // to 5 as the only way round. The agent radius of 0.25 keeps paths that far from its
        // sides.
        Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"],
                    "blockingLayers": ["Walls"], "agentRadius": 0.25}},
            "children": [
                {"name": "Floor", "components": {"BoxCollider2D": {"size": [20, 10], "isTrigger": true}}},
                {"name": "Wall", "layer": "Walls", "position": [0, -1],
                 "components": {"BoxCollider2D": {"size": [1, 8]}}}]})");
        // Seekers refer to these styles by path in their JSON, so they are registered before any
        // seeker is spawned.
        AddAsset<Common::DirectToTarget>("styles/direct", R"({"type": "DirectToTarget"})");
        AddAsset<Common::FlockingFollow>("styles/flock", R"({"type": "FlockingFollow"})");
        // Minimum and maximum are both 100, far beyond the length of the test that uses this
        // style, so no oscillation dash mixes with the one being timed.
        AddAsset<Common::DashingFlockingFollow>("styles/dashing", R"({"type": "DashingFlockingFollow",
            "oscillationDash": {"intervalMin": 100, "intervalMax": 100}})");
    }

    /// A seeker with a push area of radius 1.5; `style` is its default style.
    Ref<FlockingSeeker2D> Seeker(Vec2 position, const std::string& style = "styles/flock",
                                 const std::string& name = "Seeker") {
        // The JSON is a format string, so its own braces are doubled. The depth of 0.5 is not
        // zero, which lets the dash test notice a change in z.
        return Spawn<FlockingSeeker2D>(fmt::format(R"({{"name": "{}", "position": [{}, {}, 0.5], "components": {{
                "Rigidbody2D": {{"bodyType": "Kinematic"}}, "CircleCollider2D": {{"radius": 0.2, "isTrigger": true}},
                "NavMeshAgent": {{"speed": 4, "acceleration": 20, "radius": 0.1}},
                "FlockingSeeker2D": {{"defaultMovementStyle": "{}", "approachStyle": "styles/direct",
                    "pushArea": "Push"}}}},
            "children": [{{"name": "Push", "components": {{"PushArea": {{}},
                "CircleCollider2D": {{"radius": 1.5, "isTrigger": true}}}}}}]}})",
                                                   name, position.x, position.y, style));
    }

    Ref<SceneObject> Target(Vec2 position) {
        return Spawn(fmt::format(R"({{"name": "Target", "position": [{}, {}]}})", position.x, position.y));
    }

    static std::string StateOf(const Ref<FlockingSeeker2D>& seeker) { return seeker->CurrentStateName(); }
};

TEST_F(FlockingSeeker2DTest, StopsExtendAndEndWithTheirCallbacks) {
    const Ref<FlockingSeeker2D> seeker = Seeker({-5, -3});
    Step();
    int first = 0;
    int second = 0;
    seeker->StopFor(1, {0, 1, 0}, {&owner, [&] { ++first; }});
    EXPECT_EQ(StateOf(seeker), "StoppedState");
    EXPECT_EQ(seeker->LookDirection(), Vec2(0, 1));
    Advance(0.5);
    // The second stop adds its second to what is left of the first instead of replacing it: 0.5 s
    // in, 0.5 + 1 = 1.5 s remain. Its look direction applies at once.
    seeker->StopFor(1, {-1, 0, 0}, {&owner, [&] { ++second; }});
    EXPECT_EQ(first, 1) << "the earlier callback ends as the next stop arrives";
    EXPECT_EQ(seeker->LookDirection(), Vec2(-1, 0));
    // 0.5 + 1.4 = 1.9 s since the first request, just short of the 2 s total; the 0.2 s further on
    // passes it. Had the second stop replaced the first, the seeker would have been free at 1.5 s.
    Advance(1.4);
    EXPECT_EQ(StateOf(seeker), "StoppedState") << "2 s in all from the first request";
    EXPECT_EQ(second, 0);
    Advance(0.2);
    EXPECT_EQ(StateOf(seeker), "NoTargetState");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(FlockingSeeker2DTest, AnInfiniteStopHoldsOnlyUntilItsRequesterEndsIt) {
    struct Case {
        const char* what;
        // Length of a second stop requested right after the infinite one; 0 requests none.
        float laterStop;
        // Seconds the seeker should stay stopped after EndStop. The finite stop of 1 s has already
        // run for 0.5 s by then, so 0.5 s is left; 1e9 stands for no end and takes the branch for
        // values above 10.
        double heldAfterEnd;
    };
    const Case cases[] = {
        {"alone, it ends at once", 0, 0},
        {"a later finite stop runs out after it", 1, 0.5},
        {"a later infinite stop keeps holding", Infinity, 1e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own scene with a floor but no wall, so once released the seeker can
        // walk straight from x -5 toward x 5.
        LoadScene();
        Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"]}},
            "children": [{"name": "Floor", "components": {"BoxCollider2D": {"size": [20, 10], "isTrigger": true}}}]})");
        const Ref<FlockingSeeker2D> seeker = Seeker({-5, 0});
        const Ref<SceneObject> target = Target({5, 0});
        Step();
        seeker->SetTarget(target);
        Step();
        const FlockingSeeker2D::StopId frozen = seeker->StopFor(Infinity, {1, 0, 0});
        if (c.laterStop > 0)
            seeker->StopFor(c.laterStop, {1, 0, 0});
        Advance(0.5);
        const Vec2 held = seeker->Position2D();
        seeker->EndStop(frozen);
        // Ending the same stop twice must not count twice; otherwise the second call could cut
        // short the later stop, which belongs to another request.
        seeker->EndStop(frozen);
        if (c.heldAfterEnd > 10) {
            Advance(2);
            EXPECT_EQ(StateOf(seeker), "StoppedState");
            EXPECT_EQ(seeker->Position2D(), held);
            continue;
        }
        if (c.heldAfterEnd > 0) {
            // Looks 0.1 s before the finite stop is due to end, then 0.1 s after it.
            Advance(c.heldAfterEnd - 0.1);
            EXPECT_EQ(StateOf(seeker), "StoppedState") << "not before the finite stop is over";
            Advance(0.2);
        }
        EXPECT_EQ(StateOf(seeker), "FlockingFollowState");
        // At acceleration 20 the agent can reach its speed of 4 in 0.2 s, so a second of walking
        // leaves ample room over the 1 unit asked for.
        Advance(1);
        EXPECT_GT(seeker->Position2D().x, held.x + 1) << "it walks again";
        seeker->EndStop(frozen);
        EXPECT_EQ(StateOf(seeker), "FlockingFollowState") << "ending a stop that is over does nothing";
    }
}

TEST_F(FlockingSeeker2DTest, DashesCoverTheirDistanceAndCallBackOnce) {
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        const Ref<FlockingSeeker2D> seeker = Seeker({-8, -3});
        const Ref<NavMeshAgent> agent = seeker->GetComponent<NavMeshAgent>();
        Step();
        // Remembered so the end of the dash can be checked to restore the agent's own setting.
        const auto avoidance = agent->Avoidance();
        int calls = 0;
        // A distance of 2 at speed 8 takes 0.25 s, so the dash is still running at the 0.2 s check
        // and over at 0.4 s. The z of 5 in the direction must neither shorten the dash nor change
        // the depth.
        seeker->PerformDash({1, 0, 5}, 2, 8, {&owner, [&] { ++calls; }}, nullptr, backwards);
        EXPECT_EQ(StateOf(seeker), "DashState");
        EXPECT_EQ(seeker->LookDirection(), backwards ? Vec2(-1, 0) : Vec2(1, 0));
        Advance(0.2);
        EXPECT_EQ(agent->Acceleration(), 0);
        Advance(0.2);
        // Both directions of the loop end at -8 + 2 = -6: `backwards` turns the look, not the
        // movement.
        EXPECT_NEAR(seeker->Position2D().x, -6, 0.15f);
        EXPECT_NEAR(seeker->Position2D().y, -3, 0.01f);
        EXPECT_EQ(seeker->Position().z, 0.5f) << "the dash ignores depth";
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(StateOf(seeker), "NoTargetState");
        // The dash sets the agent's acceleration to 0 while it runs; 20 is the value from the
        // seeker's JSON, put back at the end.
        EXPECT_EQ(agent->Acceleration(), 20);
        EXPECT_EQ(agent->Avoidance(), avoidance);
        seeker->GetObject().Destroy();
        Step();
    }
}

TEST_F(FlockingSeeker2DTest, MovesWithTheAgentOffGoThroughWallsAndLeaveTheAgentOnTheMesh) {
    // From inside the wall: a dash with the agent switched off, and a scripted move.
    for (const bool scripted : {false, true}) {
        SCOPED_TRACE(scripted ? "scripted move" : "dash");
        const Ref<FlockingSeeker2D> seeker = Seeker({-2, 0});
        const Ref<NavMeshAgent> agent = seeker->GetComponent<NavMeshAgent>();
        Step();
        bool reported = false;
        if (scripted) {
            // The move runs 5 units straight through the wall and has to finish within the 0.6 s
            // below. The seeker looks to -x while it travels to +x because of the flip.
            seeker->DoDialogueMoveTo({3, 0, 0.5f}, 10, true, {&owner, [&](bool done) { reported = done; }});
            EXPECT_EQ(StateOf(seeker), "NonCollisionDashState");
            EXPECT_EQ(seeker->LookDirection(), Vec2(-1, 0)) << "flipped";
        } else {
            agent->SetEnabled(false);
            // The agent is already off when the seeker is put at x -0.2, inside the wall, which
            // spans -0.5 to 0.5. The disabled agent is also what makes PerformDash choose
            // IntoCollisionDashState rather than DashState.
            seeker->GetObject().SetPosition(Vec3(-0.2f, 0, 0.5f));
            seeker->PerformDash({1, 0, 0}, 2, 4, {&owner, [&] { reported = true; }});
            EXPECT_EQ(StateOf(seeker), "IntoCollisionDashState");
            // At speed 4 the seeker moves 0.4 in 0.1 s, from -0.2 to 0.2, and is still in the
            // wall. After 0.35 s it is at 1.2, beyond both the half-way point of 0.8 and the mesh
            // edge at about 0.75.
            Advance(0.1);
            EXPECT_FALSE(agent->IsEnabled()) << "still inside the wall";
            EXPECT_NEAR(seeker->Position2D().x, 0.2f, 0.05f);
            Advance(0.25);
            EXPECT_TRUE(agent->IsEnabled()) << "past half-way and on the mesh";
        }
        Advance(0.6);
        EXPECT_TRUE(reported);
        EXPECT_TRUE(agent->IsEnabled());
        EXPECT_TRUE(agent->IsOnNavMesh());
        // The dash ends at -0.2 + 2 = 1.8 and the scripted move at 3, so one bound serves both.
        EXPECT_GT(seeker->Position2D().x, 1.5f) << "on the far side of the wall";
        seeker->GetObject().Destroy();
        Step();
    }
}

TEST_F(FlockingSeeker2DTest, OnlyANewTargetObjectNotifiesTheState) {
    CountingStyle style;
    const Ref<FlockingSeeker2D> seeker = Seeker({-5, -3});
    const Ref<SceneObject> target = Target({-8, -3});
    Step();
    seeker->SetMovementStyle(&style);
    seeker->SetTarget(target);
    EXPECT_EQ(StateOf(seeker), "CountingState");
    seeker->SetTarget(target);
    // The first SetTarget is not counted either: it takes the seeker out of NoTargetState into a
    // new state, which begins with that target.
    EXPECT_EQ(style.changes, 0) << "the same object";
    seeker->SetTarget(Vec3(1, 1, 0));
    seeker->SetTarget(Vec3(1, 1, 0));
    EXPECT_EQ(style.changes, 2) << "each position is a new target";
    // An empty reference clears the target and ends the following, rather than counting as another
    // change.
    seeker->SetTarget(Ref<SceneObject>());
    EXPECT_EQ(StateOf(seeker), "NoTargetState");
    EXPECT_FALSE(seeker->Target());
}

TEST_F(FlockingSeeker2DTest, TheCloseRangePushGrowsAsTheSeekerNearsItsTarget) {
    const Ref<FlockingSeeker2D> seeker = Seeker({-8, -3});
    const Ref<NavMeshAgent> agent = seeker->GetComponent<NavMeshAgent>();
    Step();
    seeker->SetTarget(Vec3(-5, -3, 0));
    // An endless stop keeps the seeker where each case puts it; the push is then asked of the
    // current state directly.
    seeker->StopFor(Infinity, {1, 0, 0});
    struct Case {
        const char* what;
        float distance;
        bool approach;
        Vec2 velocity;
        float perSecond;
    };
    // Defaults: minDistance 3, pushFromTarget 2, minForceScale 0.5, maxPushPenetration 2, pushAwaySpeedCap 4.
    const Case cases[] = {
        {"beyond the near limit", 3.5f, false, {}, 0},
        {"at the limit", 3, false, {}, 0},
        {"just inside", 2, false, {}, 1.5f},
        {"closer", 1, false, {}, 2},
        {"already moving away fast", 1, false, {-4, 0}, 0},
        {"moving away slowly", 1, false, {-3, 0}, 2},
        {"approach mode: the stopping distance is the limit", 2, true, {}, 0},
        {"approach mode, inside", 1, true, {}, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seeker->GetObject().SetPosition(Vec2(-5 - c.distance, -3));
        if (c.approach) {
            seeker->SetToApproachMode(0);
            // Set after approach mode is entered, so that 1.5 is the stopping distance in force
            // when the push is read.
            agent->SetStoppingDistance(1.5f);
        } else {
            seeker->StopApproachMode();
        }
        agent->SetVelocity(c.velocity);
        const Vec2 push = seeker->CurrentState()->GetPullAway();
        // GetPullAway gives the movement for one frame, so the rate is multiplied by the frame
        // time. The seeker stands left of its target, which makes "away" negative x.
        EXPECT_NEAR(push.x, -c.perSecond * Time::Delta(), 1e-5f);
        EXPECT_EQ(push.y, 0);
    }
}

TEST_F(FlockingSeeker2DTest, AFlockSteersAroundTheWallAndKeepsApart) {
    // Three seekers start on one spot behind the wall; a target waits on its far side.
    const Ref<SceneObject> target = Target({5, 0});
    std::vector<Ref<FlockingSeeker2D>> flock;
    for (const char* name : {"A", "B", "C"})
        flock.push_back(Seeker({-5, 0}, "styles/flock", name));
    Step();
    for (const auto& seeker : flock)
        seeker->SetTarget(target);
    bool approached = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // A positive radial velocity means the distance to the target is shrinking. One such frame
        // is enough, since the flock also pushes its members about at the start.
        approached = approached || flock[0]->RadialVelocity() > 0;
    }
    EXPECT_TRUE(approached) << "closing in on the target";
    float closest = Infinity;
    for (int frame = 0; frame < 480; ++frame) {
        Step();
        for (std::size_t i = 0; i < flock.size(); ++i)
            for (std::size_t j = i + 1; j < flock.size(); ++j)
                if (frame > 60)
                    closest = std::min(closest, glm::distance(flock[i]->Position2D(), flock[j]->Position2D()));
    }
    for (const auto& seeker : flock) {
        // 0.75 is the wall's right side at 0.5 plus the agent radius of 0.25.
        EXPECT_GT(seeker->Position2D().x, 0.75f) << "past the wall";
        EXPECT_LT(seeker->DistanceToTarget(), 4);
    }
    EXPECT_GT(closest, 1) << "pushed apart from the start, on the way and around the target";
}

TEST_F(FlockingSeeker2DTest, DashingFollowWalksAroundCornersThenStandsAndDashesIntoItsRing) {
    const Ref<SceneObject> target = Target({5, 0});
    const Ref<FlockingSeeker2D> seeker = Seeker({-3, 0}, "styles/dashing");
    Step();
    seeker->SetTarget(target);
    Step(20);
    // The state object is kept for the rest of the test, so the checks below hold only while the
    // seeker stays in this same state.
    const auto state = std::dynamic_pointer_cast<Common::IntervalFlockingFollowState>(seeker->CurrentState());
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->FoundCorners()) << "the wall is in the way";
    EXPECT_TRUE(state->ControlledByAgent());
    // Once round the wall and within 6, it stands for a pause of 1 to 2 s, then dashes 1 toward the target.
    double walked = 0;
    // The limit of 10 s turns a seeker that never stops walking into a failed assertion instead of
    // an endless loop.
    while (state->ControlledByAgent() && walked < 10) {
        Step();
        walked += FrameSeconds;
    }
    ASSERT_FALSE(state->ControlledByAgent());
    EXPECT_FALSE(state->FoundCorners());
    const float startDistance = seeker->DistanceToTarget();
    EXPECT_LT(startDistance, 6);
    EXPECT_GT(startDistance, 4);
    const Vec2 standing = seeker->Position2D();
    // Just under the shortest pause of 1 s, so the seeker must not have moved yet, whatever length
    // was drawn.
    Advance(0.95);
    EXPECT_LT(glm::distance(seeker->Position2D(), standing), 0.01f) << "pausing";
    // Starts at the time already spent, so `waited` is the whole pause. The loop stops on the
    // first frame with visible movement, and the extra 0.05 s in the upper bound allows for that
    // movement being noticed late.
    double waited = 0.95;
    while (glm::distance(seeker->Position2D(), standing) < 0.01f && waited < 3) {
        Step();
        waited += FrameSeconds;
    }
    EXPECT_GE(waited, 1);
    EXPECT_LE(waited, 2.05);
    // Longer than the dash of 0.2 s, but short enough that the next pause keeps the seeker still
    // when the distance is read.
    Advance(0.3);
    EXPECT_NEAR(seeker->DistanceToTarget(), startDistance - 1, 0.15f) << "0.2 s at speed 5, toward the target";
}

TEST_F(FlockingSeeker2DTest, ASeekerInAnAreaToAvoidHeadsForTheDesiredArea) {
    Spawn(R"({"name": "Arena", "components": {"MovementArena": {}}, "children": [
        {"name": "Avoid", "position": [-5, -3], "components": {"ArenaArea": {"type": "AvoidArea"},
            "BoxCollider2D": {"size": [4, 4], "isTrigger": true}}},
        {"name": "Desired", "position": [-9, 2], "components": {"ArenaArea": {"type": "DesiredArea"},
            "BoxCollider2D": {"size": [2, 2], "isTrigger": true}}}]})");
    // Spawned by hand because it needs an ArenaAreaChecker child, which the helper does not add.
    // It starts in the middle of the area to avoid, which spans x -7 to -3 and y -5 to -1.
    const auto seeker = Spawn<FlockingSeeker2D>(R"({"name": "Seeker", "position": [-5, -3], "components": {
            "Rigidbody2D": {"bodyType": "Kinematic"}, "NavMeshAgent": {"speed": 4, "acceleration": 20},
            "FlockingSeeker2D": {"defaultMovementStyle": "styles/flock", "arenaAreaChecker": "Feet"}},
        "children": [{"name": "Feet", "components": {"ArenaAreaChecker": {},
            "CircleCollider2D": {"radius": 0.2, "isTrigger": true}}}]})");
    Step(2);
    // This target is inside the area to avoid too, so simply following it would never lead the
    // seeker out.
    seeker->SetTarget(Vec3(-4, -3, 0));
    Step(2);
    ASSERT_TRUE(seeker->Arena());
    EXPECT_TRUE(seeker->IsInAreaOfType(Common::ArenaArea::AreaType::AvoidArea));
    EXPECT_FALSE(seeker->IsMissingRequiredArea()) << "the arena has no required area";
    EXPECT_TRUE(seeker->IsInUndesiredArea());
    const Vec2 destination = seeker->GetComponent<NavMeshAgent>()->Destination();
    // The desired area spans x -10 to -8 and y 1 to 3, so its nearest point to a seeker at about
    // {-5, -3} is the corner {-8, 1}, some 5 units away.
    const Vec2 closest = seeker->Arena()->DesiredArea()->Collider()->ClosestPoint(seeker->Position2D());
    EXPECT_NEAR(glm::distance(destination, closest), 0, 0.15f) << "the desired area's nearest point";
    const float before = glm::distance(seeker->Position2D(), closest);
    Advance(0.5);
    EXPECT_LT(glm::distance(seeker->Position2D(), closest), before - 1) << "on its way out";
}

TEST_F(FlockingSeeker2DTest, PositioningDashesHeadForTheRing) {
    const Ref<FlockingSeeker2D> seeker = Seeker({-8, -3});
    Step();
    const FlockingSeeker2D::PositioningDash::Preset preset;
    // Built on the seeker directly with the default preset, so directions can be drawn without
    // waiting for a state to dash.
    FlockingSeeker2D::PositioningDash dash(*seeker, preset);
    struct Case {
        const char* what;
        // The seeker's offset from its target, not the reverse. Its length tells near from far:
        // {2.12, 2.12} and {1.5, 2.598} are both 3 long and so in the ring, at 45 and 60 degrees.
        Vec2 fromTarget;
        Vec2 expected;
        // Largest angle in degrees between the drawn and the expected direction; 0 marks the cases
        // with a random direction, where only the length is checked.
        float angleTolerance;
    };
    const Case cases[] = {
        {"too near: away", {1.5f, 0}, {1, 0}, 15},
        {"too far: toward", {5, 0}, {-1, 0}, 15},
        {"in the ring, straight beside: short and random", {3, 0}, {0, 0}, 0},
        {"in the ring, 45 degrees above: short and random", {2.12f, 2.12f}, {0, 0}, 0},
        {"in the ring, 60 degrees below: sideways", {1.5f, -2.598f}, {0.866f, 0.5f}, 15},
        {"in the ring, 60 degrees above: the other way round", {1.5f, 2.598f}, {0.866f, -0.5f}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target is moved and the seeker stays: subtracting the offset from its position puts
        // the seeker at that offset from the target.
        seeker->SetTarget(Vec3(seeker->Position2D() - c.fromTarget, 0));
        // Directions contain a random part, so one draw could pass by luck; twenty cover more of
        // the spread.
        for (int draw = 0; draw < 20; ++draw) {
            const Vec2 direction = dash.CalculateDirection();
            if (c.angleTolerance == 0) {
                EXPECT_LE(glm::length(direction), 1);
                continue;
            }
            EXPECT_NEAR(glm::length(direction), 1, 1e-4f);
            EXPECT_LE(std::abs(SignedAngle(c.expected, direction)), c.angleTolerance + 0.01f);
        }
    }
}

TEST_F(FlockingSeeker2DTest, ADirectApproachKeepsItsStateWhenTheStyleChanges) {
    const Ref<FlockingSeeker2D> seeker = Seeker({-8, -3});
    Step();
    seeker->SetTarget(Target({-4, -3}));
    EXPECT_EQ(StateOf(seeker), "FlockingFollowState");
    seeker->SetMovementStyle(Content::Load<Common::DashingFlockingFollow>("styles/dashing"));
    EXPECT_EQ(StateOf(seeker), "IntervalFlockingFollowState");
    seeker->SetToApproachMode(1);
    EXPECT_EQ(StateOf(seeker), "DirectToTargetState");
    // During the approach the new style is only remembered: the approach style stays active, and
    // the flocking style shows up once following resumes.
    seeker->SetMovementStyle(Content::Load<Common::FlockingFollow>("styles/flock"));
    EXPECT_EQ(seeker->ActiveMovementStyle(), Content::Load<Common::DirectToTarget>("styles/direct"));
    seeker->StopApproachMode();
    EXPECT_EQ(StateOf(seeker), "DirectToTargetState") << "until it next returns to following";
    Advance(2);
    // A dash leaves the follow state and returns to it, which is when the state is made anew from
    // the current style. With a length of 0 it does so without moving the seeker.
    seeker->PerformDash({0, 1, 0}, 0, 1);
    Step();
    EXPECT_EQ(StateOf(seeker), "FlockingFollowState") << "a dash of no length ends on its first frame";
}

TEST_F(FlockingSeeker2DTest, TheDirectApproachStopsAtTheRangeAndBacksOffInsideIt) {
    const Ref<FlockingSeeker2D> seeker = Seeker({-8, -3});
    Step();
    seeker->SetTarget(Target({-3, -3}));
    seeker->SetToApproachMode(2);
    Advance(3);
    EXPECT_NEAR(seeker->DistanceToTarget(), 2, 0.2f);
    EXPECT_NEAR(seeker->LookDirection().y, 0, 0.1f);
    EXPECT_GT(seeker->LookDirection().x, 0);
    // The seeker now stands about 2 from the target, inside the new range of 4, so it has to walk
    // backwards to about x -7, which is still on the floor.
    seeker->SetToApproachMode(4);
    Advance(3);
    EXPECT_NEAR(seeker->DistanceToTarget(), 4, 0.2f);
}

TEST_F(FlockingSeeker2DTest, TheArtFacesTheLookAndKeepsItsSideWhenLookingStraightUp) {
    const Ref<FlockingSeeker2D> seeker = Seeker({-8, -3});
    // Added without settings, this one mirrors the root's scale; the second seeker below flips the
    // sprites in its list instead.
    seeker->GetObject().AddComponent<Common::LookAtSeekerDirection>();
    const auto sprite =
        Spawn<SpriteRenderer>(R"({"name": "Art", "components": {"SpriteRenderer": {}}})", seeker->GetObject());
    const auto listed = Spawn<Common::LookAtSeekerDirection>(R"({"name": "Listed", "components": {
        "FlockingSeeker2D": {}, "NavMeshAgent": {},
        "LookAtSeekerDirection": {"flipMode": "SpriteList", "spritesToFlip": ["Art"],
            "useFlipInvertTable": true, "flipInvert": [true]}},
        "children": [{"name": "Art", "components": {"SpriteRenderer": {}}}]})");
    const auto listedSprite = listed->GetObject().GetComponentInChildren<SpriteRenderer>();
    const auto listedSeeker = listed->GetComponent<FlockingSeeker2D>();
    Step();
    // The order matters: each look with x 0 has no side of its own and must keep the one set just
    // before it, first flipped after 1, then not flipped after -1.
    for (const auto& [x, flipped] :
         std::vector<std::pair<float, bool>>{{1, true}, {0, true}, {-1, false}, {0, false}}) {
        SCOPED_TRACE(x);
        seeker->SetLookDirection({x, 1});
        listedSeeker->SetLookDirection({x, 1});
        Step();
        EXPECT_EQ(seeker->GetObject().LocalScale().x < 0, flipped);
        // The invert entry for this sprite is true, so its flag is the opposite of what the look
        // alone would give.
        EXPECT_EQ(listedSprite->flipX, !flipped) << "inverted by its table";
    }
    // If the sprite were flipped as well as the root's scale, the two would cancel and the art
    // would face the wrong way.
    EXPECT_FALSE(sprite->flipX) << "the root's scale mirrors its children";
}

} // namespace Velmora
