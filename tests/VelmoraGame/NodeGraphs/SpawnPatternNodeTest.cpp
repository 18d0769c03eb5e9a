/*
 * Checks the spawn points, as positions and times, that two pattern nodes compute from a start and
 * a target. The arc spread depends only on its geometry, while the smart cone also needs walkable
 * ground, so its tests spawn a room first. Fixed patterns are compared point by point, and random
 * ones against the bounds that their settings allow.
 */
#include "Support/GameTest.h"

#include "VelmoraGame/NodeGraphs/SpawnPatterns/SpawnPatternNode.h"

namespace Velmora {

using Game::SmartConeNode;
using Game::SpawnPoint;

namespace {
/// The positions' distances from `start` along x, signed, and their times.
std::vector<std::pair<float, float>> AlongX(const std::vector<SpawnPoint>& points, Vec3 start) {
    std::vector<std::pair<float, float>> out;
    for (const SpawnPoint& point : points) {
        // These checks do not stop the loop, so a point off the axis is reported and still ends up
        // in the list.
        EXPECT_NEAR(point.position.y, start.y, 1e-4f);
        EXPECT_EQ(point.position.z, start.z);
        out.emplace_back(point.position.x - start.x, point.time);
    }
    return out;
}

void ExpectPairs(const std::vector<std::pair<float, float>>& actual,
                 const std::vector<std::pair<float, float>>& expected) {
    // A size mismatch leaves this helper at once, which keeps the loop below from indexing past
    // the shorter list. The calling test itself goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 0.01f) << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 0.01f) << i;
    }
}
} // namespace

using SpawnPatternNodeTest = GameTest;

TEST_F(SpawnPatternNodeTest, AnArcSpreadFansItsPointsAtOneDistance) {
    Game::ArcSpreadNode node;
    node.arc = 90;
    node.distance = 2;
    const Vec3 start(1, 1, 3);
    struct Case {
        int amount;
        std::vector<float> angles;
    };
    // Several points divide the arc from edge to edge: three over 90 degrees stand 45 apart, two
    // take just the edges. A single point goes to the middle, and an amount of zero gives an empty
    // pattern.
    for (const Case& c : {Case{1, {0}}, Case{0, {}}, Case{3, {-45, 0, 45}}, Case{2, {-45, 45}}}) {
        SCOPED_TRACE(c.amount);
        node.amount = c.amount;
        // The target is straight above the start, so the angles are measured from (0, 1). It is 4
        // units away while the points stand at 2, which shows that the target gives only the
        // direction.
        const std::vector<SpawnPoint> points = node.GetSpawnPattern(start, {1, 5, 3});
        ASSERT_EQ(points.size(), c.angles.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 offset = Vec2(points[i].position - start);
            EXPECT_NEAR(glm::length(offset), 2, 1e-4f);
            EXPECT_NEAR(SignedAngle({0, 1}, offset), c.angles[i], 1e-3f);
            EXPECT_EQ(points[i].position.z, 3);
            EXPECT_EQ(points[i].time, 0);
        }
    }
}

TEST_F(SpawnPatternNodeTest, ASmartConeLandsOnWalkableGroundOrTurnsBack) {
    // Open floor from x -15 to 15, cut by a wall block from x 0 to 4.
    Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"],
                "blockingLayers": ["Walls"], "agentRadius": 0.25}},
        "children": [
            {"name": "Floor", "components": {"BoxCollider2D": {"size": [30, 10], "isTrigger": true}}},
            {"name": "Wall", "layer": "Walls", "position": [2, 0], "components": {"BoxCollider2D": {"size": [4, 10]}}}]})");
    SmartConeNode node;
    EXPECT_NEAR(node.RangeAcceptThreshold(), 0.657f, 1e-3f);
    // Three points divide a line of length 2 that begins 1.5 from the origin: 1.5 + 2 * i / 3
    // gives 1.5, 2.167 and 2.833, and the time is i / 3.
    const std::vector<std::pair<float, float>> forward{{1.5f, 0}, {2.167f, 0.333f}, {2.833f, 0.667f}};
    const std::vector<std::pair<float, float>> backward{{-1.5f, 0}, {-2.167f, 0.333f}, {-2.833f, 0.667f}};

    SCOPED_TRACE("open ground");
    ExpectPairs(AlongX(node.GetSpawnPattern({-10, 0, 0}, {-3, 0, 0}), {-10, 0, 0}), forward);

    // From here the forward points would fall at x 0.5, 1.17 and 1.83, all inside the wall, so the
    // fail behaviour has to decide.
    const Vec3 caster(-1, 0, 0);
    const Vec3 target(9, 0, 0);
    struct Case {
        SmartConeNode::FailBehaviour behaviour;
        Vec3 origin;
        std::vector<std::pair<float, float>> expected;
    };
    // Reflecting from the target lays the line back from x 9, at 7.5 down to 6.17, on the floor
    // beyond the wall. Reflecting from the caster turns it away from the target, at -2.5 to -3.83.
    // Cancel yields no points.
    const Case cases[] = {
        {SmartConeNode::FailBehaviour::ReflectFromTarget, target, backward},
        {SmartConeNode::FailBehaviour::ReflectFromSelf, caster, backward},
        {SmartConeNode::FailBehaviour::Cancel, caster, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        node.failBehaviour = c.behaviour;
        ExpectPairs(AlongX(node.GetSpawnPattern(caster, target), c.origin), c.expected);
    }
    // The throw is still blocked, so the behaviour is consulted, and a value outside the known
    // ones is refused rather than ignored.
    node.failBehaviour = static_cast<SmartConeNode::FailBehaviour>(7);
    EXPECT_THROW(node.GetSpawnPattern(caster, target), OutOfRangeError);
}

TEST_F(SpawnPatternNodeTest, ASmartConeSpreadsItsBeamsAndJittersWithinItsBounds) {
    Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"]}},
        "children": [{"name": "Floor", "components": {"BoxCollider2D": {"size": [30, 30], "isTrigger": true}}}]})");
    SmartConeNode node;
    node.beams = 3;
    node.arc = 90;
    // The target lies along x, and the offset of 90 degrees turns the whole cone upward.
    node.arcOffset = 90;
    node.spawnsPerBeam = 2;
    node.arcSpread = 0.5f;
    node.lineSpread = 0.1f;
    node.timeMode = SmartConeNode::TimeMode::Random;
    const std::vector<SpawnPoint> points = node.GetSpawnPattern({0, 0, 0}, {5, 0, 0});
    ASSERT_EQ(points.size(), 6u) << "beam by beam";
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // The integer division comes before the cast and pairs the points by beam: 0 and 1 belong
        // to -45 degrees, 2 and 3 to 0, 4 and 5 to 45.
        const float beam = -45.0f + 45.0f * static_cast<float>(i / 2);
        const Vec2 offset(points[i].position);
        // The limit of 22.5 is half the gap between beams, so neighbours can touch but not cross.
        EXPECT_LE(std::abs(SignedAngle(Rotated({0, 1}, beam), offset)), 22.5f + 1e-3f) << "aimed up, by the offset";
        const float place = i % 2 == 0 ? 0.0f : 0.5f;
        // With two spawns per beam the places are 0 and 0.5, each shifted by up to 0.1 of the
        // length 2: the first lands between 1.3 and 1.7, the second between 2.3 and 2.7.
        EXPECT_GE(glm::length(offset), 1.5f + (place - 0.1f) * 2 - 1e-4f);
        EXPECT_LE(glm::length(offset), 1.5f + (place + 0.1f) * 2 + 1e-4f);
        EXPECT_GE(points[i].time, 0);
        EXPECT_LE(points[i].time, 1);
    }
}

} // namespace Velmora
