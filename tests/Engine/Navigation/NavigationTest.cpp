/*
 * Tests walking on a navigation mesh built from 2D colliders: point sampling, path and ray
 * queries, and the agents and obstacles that use them. Most tests share one room, in which the
 * only way from the left half to the right leads over the top of a wall. The mesh keeps the agent
 * radius away from walls and edges, so expected positions lie 0.25 inside the collider outlines.
 * Queries answer directly, while agents move as frames are stepped.
 */
#include "Support/Allocations.h"
#include "Support/GameTest.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Navigation.h"

namespace Velmora {

class NavigationTest : public GameTest {
protected:
    // A floor 20 by 10 around the origin, with a wall across it at x 0 from the bottom edge up to y 3.
    NavigationTest() {
        // The wall is 8 high and centred on y -1, so it spans y -5 to 3 and x -0.5 to 0.5. With
        // the radius of 0.25 the mesh ends at x -0.75 beside it, at y 3.25 above it and at x -9.75
        // by the floor's left edge.
        Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"],
                    "blockingLayers": ["Walls"], "agentRadius": 0.25}},
            "children": [
                {"name": "Floor", "components": {"BoxCollider2D": {"size": [20, 10], "isTrigger": true}}},
                {"name": "Wall", "layer": "Walls", "position": [0, -1],
                 "components": {"BoxCollider2D": {"size": [1, 8]}}},
                {"name": "Rug", "position": [-8, 4], "components": {"BoxCollider2D": {"size": [1, 1]},
                    "NavMeshModifier": {"area": "NotWalkable"}}}]})");
    }

    // The fields are JSON text put in as they are, so they must form a whole object. Doubled
    // braces are fmt's escape for literal ones.
    Ref<NavMeshAgent> Agent(Vec3 position, const std::string& fields = "{}") {
        return Spawn<NavMeshAgent>(fmt::format(R"({{"name": "Walker", "position": [{}, {}, {}],
            "components": {{"NavMeshAgent": {}}}}})",
                                               position.x, position.y, position.z, fields));
    }
};

TEST_F(NavigationTest, SamplingFindsTheNearestWalkablePoint) {
    struct Case {
        const char* where;
        Vec2 position;
        float reach;
        std::optional<Vec2> expected;
    };
    // Reach is measured to the mesh, not to the collider. From x -0.4 the edge at -0.75 is 0.35
    // away and within 0.5; from x 0 it is 0.75 away and out of reach.
    const Case cases[] = {
        {"on the floor", {-5, 0}, 0.1f, Vec2(-5, 0)},
        {"inside the wall, near its face", {-0.4f, 0}, 0.5f, Vec2(-0.75f, 0)},
        {"inside the wall, too far", {0, 0}, 0.5f, std::nullopt},
        {"beyond the floor's edge", {-10.2f, 0}, 1, Vec2(-9.75f, 0)},
        {"on the rug that does not count", {-8, 4}, 0.1f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::optional<Vec2> found = Navigation::SamplePosition(c.position, c.reach);
        // Must stop the test on a mismatch, since the expected value is dereferenced below
        // whenever a point was found.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_NEAR(glm::length(*found - *c.expected), 0, 0.12f) << found->x << ", " << found->y;
        }
    }
}

TEST_F(NavigationTest, PathsGoAroundWallsAndRaysStopAtThem) {
    std::vector<Vec2> corners;
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0}, {5, 0}, corners));
    ASSERT_GT(corners.size(), 3u) << "both ends and the two corners past the wall's end";
    EXPECT_NEAR(glm::length(corners.front() - Vec2(-5, 0)), 0, 0.01f);
    EXPECT_NEAR(glm::length(corners.back() - Vec2(5, 0)), 0, 0.01f);
    // Corners belong either to the ends at y 0 or above the wall's top at y 3. One in between
    // would mean that the path bends beside the wall or cuts through it.
    for (const Vec2& corner : corners)
        EXPECT_TRUE(corner.y < 0.1f || corner.y > 3.1f) << corner.x << ", " << corner.y;

    const auto blocked = Navigation::Raycast({-5, 0}, {5, 0});
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(blocked->blocked);
    // The ray ends at the mesh's edge, 0.25 before the wall's face at x -0.5, and the normal
    // points back towards its start.
    EXPECT_NEAR(blocked->position.x, -0.75f, 0.12f);
    EXPECT_NEAR(blocked->normal.x, -1, 0.01f);
    // At y 4 the ray runs through the gap between the wall's top and the floor's edge. A clear ray
    // still returns a result, with blocked false; an empty result means that the start is off the
    // mesh.
    const auto clear = Navigation::Raycast({-5, 4}, {5, 4});
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->blocked);
    EXPECT_FALSE(Navigation::Raycast({0, 0}, {5, 0})) << "starting off the mesh";
}

TEST_F(NavigationTest, AnAgentWalksToItsGoalAroundTheWall) {
    const Ref<NavMeshAgent> agent = Agent({-5, 0, 2}, R"({"speed": 4, "acceleration": 20})");
    ASSERT_TRUE(agent->SetDestination({5, 0}));
    Step();
    EXPECT_GT(agent->PathCorners().size(), 3u);
    // The straight line is 10 long, so a greater distance shows that it is measured along the
    // path.
    EXPECT_GT(agent->RemainingDistance(), 10);
    // Reaching speed 4 at an acceleration of 20 takes 0.2 seconds, so by now the agent is at full
    // speed.
    Advance(0.5);
    EXPECT_NEAR(glm::length(agent->Velocity()), 4, 0.01f);
    EXPECT_GT(agent->GetObject().Position2D().y, 0.5f) << "heading for the gap";
    // The detour is a little over 12 units, about 3 seconds at speed 4, which leaves ample time to
    // slow down and settle.
    Advance(6.5);
    EXPECT_NEAR(glm::length(agent->GetObject().Position2D() - Vec2(5, 0)), 0, 0.1f);
    EXPECT_EQ(agent->GetObject().Position().z, 2) << "the depth is the object's own";
    EXPECT_LT(agent->RemainingDistance(), 0.1f);
}

TEST_F(NavigationTest, AgentsMeetingHeadOnStepAroundEachOther) {
    // Both walk the same line in opposite directions and swap places, so keeping to their paths
    // would make them collide.
    const Ref<NavMeshAgent> east = Agent({-8, 1, 0}, R"({"radius": 0.4})");
    const Ref<NavMeshAgent> west = Agent({-2, 1, 0}, R"({"radius": 0.4})");
    east->SetDestination({-2, 1});
    west->SetDestination({-8, 1});
    float closest = Infinity;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // Taken after every frame, because the final positions would look the same had they walked
        // through each other. The radii add up to 0.8; the limit of 0.6 leaves room for some
        // overlap.
        closest = std::min(closest, glm::length(east->Position2D() - west->Position2D()));
    }
    EXPECT_GT(closest, 0.6f);
    EXPECT_NEAR(glm::length(east->Position2D() - Vec2(-2, 1)), 0, 0.2f);
    EXPECT_NEAR(glm::length(west->Position2D() - Vec2(-8, 1)), 0, 0.2f);
}

TEST_F(NavigationTest, StoppedAgentsKeepTheirPathAndStoppingDistanceEndsTheWalkEarly) {
    const Ref<NavMeshAgent> agent = Agent({-5, -3, 0}, R"({"speed": 2, "acceleration": 100, "stoppingDistance": 1})");
    agent->SetDestination({-9, -3});
    Advance(0.5);
    agent->SetStopped(true);
    Advance(0.5);
    // Read half a second after the stop, when the agent has had time to brake, so any later
    // movement is a failure.
    const Vec2 held = agent->GetObject().Position2D();
    Advance(0.5);
    EXPECT_EQ(agent->GetObject().Position2D(), held);
    EXPECT_TRUE(agent->HasPath());
    agent->SetStopped(false);
    Advance(4);
    // The goal is x -9 and the stopping distance 1, so the walk ends near x -8. Arriving does not
    // drop the path; ResetPath does.
    EXPECT_NEAR(agent->GetObject().Position2D().x, -8, 0.15f);
    EXPECT_TRUE(agent->HasPath());
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(agent->PathCorners().empty());
}

TEST_F(NavigationTest, AFollowerThatArrivedAndIsToldItsGoalEachFrameAllocatesNothing) {
    // Followers set their destination every frame; within the stopping distance that measures the path's length.
    const Ref<NavMeshAgent> agent = Agent({-5, -3, 0}, R"({"speed": 4, "acceleration": 100, "stoppingDistance": 1})");
    // Half a unit from the start, within the stopping distance of 1, so the agent has already
    // arrived.
    const Vec2 goal(-5.5f, -3);
    const auto follow = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            agent->SetDestination(goal);
            Step(1);
        }
    };
    // The first ten frames may allocate while the path is set up; only the ten after them must
    // leave the count unchanged.
    follow(10);
    const std::size_t before = Testing::AllocationCount();
    follow(10);
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_LE(agent->RemainingDistance(), 1);
}

TEST_F(NavigationTest, MovingSlidesAlongTheMeshAndASetVelocityCarriesOn) {
    // With no acceleration, steering cannot alter the velocity, so what SetVelocity gives below
    // stays in force.
    const Ref<NavMeshAgent> agent = Agent({-2, 0, 0}, R"({"acceleration": 0})");
    Step();
    // Would lead to x 1, beyond the wall; the mesh holds it at the edge near -0.75.
    agent->Move({3, 0});
    EXPECT_NEAR(agent->GetObject().Position2D().x, -0.75f, 0.12f) << "stopped at the wall";
    agent->SetVelocity({0, 1});
    // One second at a velocity of 1 along y moves the agent from y 0 to about 1.
    Advance(1);
    EXPECT_NEAR(agent->GetObject().Position2D().y, 1, 0.1f) << "no acceleration to change it";
}

TEST_F(NavigationTest, DisabledAgentsLetGoAndComeBackToTheMesh) {
    const Ref<NavMeshAgent> agent = Agent({-5, 0, 1});
    Step();
    EXPECT_TRUE(agent->IsOnNavMesh());
    agent->SetEnabled(false);
    // A disabled agent refuses a goal, though the point itself can be reached.
    EXPECT_FALSE(agent->SetDestination({5, 0}));
    agent->Move({1, 0});
    // Outside the floor, whose edge is at x -10. A disabled agent leaves the object there;
    // enabling it pulls the object to the nearest mesh point at x -9.75 and keeps its depth.
    agent->GetObject().SetPosition(Vec3(-10.5f, 0, 1));
    Step();
    EXPECT_EQ(agent->GetObject().Position2D(), Vec2(-10.5f, 0)) << "off the mesh while disabled";

    agent->SetEnabled(true);
    Step();
    EXPECT_NEAR(agent->GetObject().Position2D().x, -9.75f, 0.12f);
    EXPECT_EQ(agent->GetObject().Position().z, 1);

    // Given three coordinates, Warp sets the depth too. A target far from the mesh is refused and
    // leaves the object where it was.
    EXPECT_TRUE(agent->Warp(Vec3(3, 2, 4)));
    EXPECT_EQ(agent->GetObject().Position(), Vec3(3, 2, 4));
    EXPECT_FALSE(agent->Warp(Vec2(40, 0)));
    EXPECT_EQ(agent->GetObject().Position2D(), Vec2(3, 2));
}

TEST_F(NavigationTest, ObstaclesCarveTheMeshWhileEnabled) {
    // The gate covers y 2.75 to 5.25 and so closes the whole gap between the wall's top at 3 and
    // the floor's edge at 5.
    const Ref<SceneObject> gate =
        Spawn(R"({"name": "Gate", "position": [0, 4], "components": {"NavMeshObstacle": {"size": [1, 2.5]}}})");
    std::vector<Vec2> corners;
    // With the goal cut off, the corners still describe a path, one that ends at a point the agent
    // can reach.
    Navigation::CalculatePath({-5, 0}, {5, 0}, corners);
    EXPECT_GT(glm::length(corners.back() - Vec2(5, 0)), 1) << "the gap is shut: the path ends on this side";
    EXPECT_FALSE(Navigation::SamplePosition({0, 4}, 0.1f));

    // Moving the obstacle must open the old place again as well as carve the new one; the queries
    // follow a frame later.
    gate->SetPosition(Vec2(5, 4));
    Step();
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0}, {5, 0}, corners));
    EXPECT_NEAR(glm::length(corners.back() - Vec2(5, 0)), 0, 0.01f);
    EXPECT_TRUE(Navigation::SamplePosition({0, 4}, 0.1f));
}

TEST_F(NavigationTest, TheSameGoalToldAgainAfterTheMeshChangesLeadsToItsNewNearestPoint) {
    const Ref<NavMeshAgent> agent = Agent({-5, 0, 0});
    const Vec2 goal(5, 4);
    ASSERT_TRUE(agent->SetDestination(goal));
    Step();
    // Telling the same goal again on an unchanged mesh keeps the destination.
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_NEAR(glm::length(agent->Destination() - goal), 0, 0.01f);

    Spawn(R"({"name": "Gate", "position": [5, 4], "components": {"NavMeshObstacle": {"size": [1, 2.5]}}})");
    Step();
    // An unchanged goal must not be skipped here: the gate reaches 0.5 to either side of it, so
    // the nearest walkable point is now about that far away.
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_GT(glm::length(agent->Destination() - goal), 0.4f) << "the gate now stands on the goal";
}

TEST_F(NavigationTest, ASceneWithASurfaceAndAnAgentWalksFromItsFirstFrame) {
    // Surface and agent arrive in one load, and the checks right after it run without a step, so
    // the mesh must be ready by then. The straight line from (2, 2) to (8, 8) meets the L's inner
    // corner at (5, 5), which forces a bend in the path.
    LoadScene(R"([
        {"name": "Yard", "components": {"NavMeshSurface": {"walkableLayers": "all"}},
         "children": [{"name": "Ground", "components": {"PolygonCollider2D": {"isTrigger": true,
             "points": [[0, 0], [10, 0], [10, 10], [5, 10], [5, 5], [0, 5]]}}}]},
        {"name": "Walker", "position": [2, 2, 5], "components": {"NavMeshAgent": {"speed": 5}}}])");
    const Ref<NavMeshAgent> agent = Scenes::Find("Walker")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({8, 8}));
    EXPECT_GT(agent->PathCorners().size(), 2u) << "around the missing corner of the L";
    Advance(4);
    EXPECT_NEAR(glm::length(agent->Position2D() - Vec2(8, 8)), 0, 0.1f);
    EXPECT_EQ(agent->Position().z, 5);
}

} // namespace Velmora
