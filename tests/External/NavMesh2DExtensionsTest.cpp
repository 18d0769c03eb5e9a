/*
 * Measures how far the walkable mesh reaches along a direction from a point on a floor of known
 * size, and whether that is enough for an intended distance.
 */
#include "External/NavMesh2DExtensions.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace External::NavMesh2DExtensions;

using NavMesh2DExtensionsTest = GameTest;

TEST_F(NavMesh2DExtensionsTest, TheRangeGrowsInWholeStepsUntilTheMeshEnds) {
    // Walkable from x -10 to 10, less the agents' radius; a sample finds the mesh within 1 of it.
    Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"], "agentRadius": 0.25}},
              "children": [{"name": "Floor", "components": {"BoxCollider2D": {"size": [20, 4], "isTrigger": true}}}]})");
    Step();
    struct Case {
        float intended;
        float range;
        bool enough;
    };
    // Being enough is looser than reaching the distance: 40 still passes with a range of 10, while
    // 60 does not. Zero and negative distances give 0 and fail.
    const Case cases[] = {{5, 6, true}, {20, 10, true}, {0, 0, false}, {-3, 0, false}, {40, 10, true}, {60, 10, false}};
    for (const Case& test : cases) {
        EXPECT_EQ(FindNavmesh2DRangeInDirection({0, 0}, {3, 0}, test.intended), test.range) << test.intended;
        // Starting at -1 shows that the range is written even when the answer is false.
        float found = -1;
        EXPECT_EQ(TryFindNavmesh2DRangeInDirection(Vec3(0, 0, 5), {1, 0}, test.intended, found), test.enough)
            << test.intended;
        EXPECT_EQ(found, test.range);
    }
}

} // namespace
} // namespace Velmora
