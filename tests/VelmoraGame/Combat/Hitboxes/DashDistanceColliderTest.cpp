/*
 * Moves an object as a dash would and checks the edge collider that trails behind it. The collider
 * notes where it was enabled and, after a step, draws a line from there to its present place.
 */
#include "VelmoraGame/Combat/Hitboxes/DashDistanceCollider.h"

#include "Engine/Physics/Colliders.h"
#include "Support/GameTest.h"

namespace Velmora::Game {
namespace {

using DashDistanceColliderTest = GameTest;

TEST_F(DashDistanceColliderTest, TheEdgeReachesBackToWhereTheDashBeganAndIsClearedWhenItEnds) {
    const Ref<DashDistanceCollider> dash = Spawn<DashDistanceCollider>(R"({"name": "Dash", "position": [1, 1],
        "components": {"EdgeCollider2D": {"isTrigger": true}, "DashDistanceCollider": {}}})");
    const Ref<EdgeCollider2D> edge = dash->GetComponent<EdgeCollider2D>();
    Step();
    dash->GetObject().SetPosition({4, 1, 0});
    Step();
    EXPECT_TRUE(edge->IsEnabled());
    // The dash began at (1, 1) and stands at (4, 1), so the start is (-3, 0) in local space.
    EXPECT_EQ(edge->Points(), (std::vector<Vec2>{{-3, 0}, {0, 0}})) << "in its own space, from the start to here";
    // Redrawing would give -3.05; a move of 0.05 is too small for that.
    dash->GetObject().SetPosition({4.05f, 1, 0});
    Step();
    EXPECT_EQ(edge->Points()[0], Vec2(-3, 0)) << "a tiny move leaves the edge";
    dash->SetEnabled(false);
    EXPECT_TRUE(edge->Points().empty());
    dash->SetEnabled(true);
    EXPECT_FALSE(edge->IsEnabled()) << "a new dash starts without an edge";
}

} // namespace
} // namespace Velmora::Game
