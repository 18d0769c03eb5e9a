/*
 * Creates two patrol spots on one pattern, moving the pattern in between, and checks their order,
 * names, parent and positions.
 */
#include "VelmoraGame/EnemyLogic/Patrol/PatrolPattern.h"

#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/Patrol/PatrolSpot.h"

namespace Velmora::Game {
namespace {

using PatrolPatternTest = GameTest;

TEST_F(PatrolPatternTest, ACreatedSpotIsANumberedChildAtThePatternAppendedToTheRoute) {
    const Ref<PatrolPattern> pattern =
        Spawn<PatrolPattern>(R"({"name": "Route", "position": [3, -2], "components": {"PatrolPattern": {}}})");
    const Ref<PatrolSpot> first = pattern->CreateSpot();
    // The first spot was made at (3, -2) and is carried along to (5, 1), while the second is
    // created there, so both end at the same point.
    pattern->GetObject().SetPosition({5, 1, 0});
    const Ref<PatrolSpot> second = pattern->CreateSpot();

    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(pattern->spots.size(), 2u);
    EXPECT_EQ(pattern->spots[0], first);
    EXPECT_EQ(pattern->spots[1], second);
    EXPECT_EQ(first->GetObject().Name(), "Patrol Point 1");
    EXPECT_EQ(second->GetObject().Name(), "Patrol Point 2");
    EXPECT_EQ(second->GetObject().Parent().Get(), &pattern->GetObject());
    EXPECT_EQ(first->GetObject().Position2D(), Vec2(5, 1)) << "a child moves with its pattern";
    EXPECT_EQ(second->GetObject().Position2D(), Vec2(5, 1));
}

} // namespace
} // namespace Velmora::Game
