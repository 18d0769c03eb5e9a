/*
 * Spawns colliders from JSON and checks which points they cover, through OverlapPoint on one
 * collider or Physics::OverlapCircle on the whole world. Tables of poses or shapes pair a point
 * just inside with one just outside, so an error in scale, turn, offset or radius makes one of the
 * two fail. The pose tables change one object row after row, while the shape table looks at five
 * children spawned together. Edges with too few distinct points are checked for staying out of the
 * world until they get a real length.
 */
#include "Support/GameTest.h"

#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora {

using CollidersTest = GameTest;

TEST_F(CollidersTest, ChildCollidersFollowTheirObjectsMirroringAndTurns) {
    // An L of three unit cells: (0,0), (1,0) and (0,1). Concave, so it is cut into pieces.
    const Ref<SceneObject> body = Spawn(R"({"name": "Body", "position": [10, 0],
        "components": {"Rigidbody2D": {"bodyType": "Kinematic"}},
        "children": [{"name": "Aim", "components": {"PolygonCollider2D": {
            "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}}}]})");
    // The collider sits on a child with no body of its own, so it has to combine the child's scale
    // and turn with the position of the parent's body.
    const Ref<Collider2D> shape = body->Find("Aim")->GetComponent<Collider2D>();
    const auto hits = [&](Vec2 offset) { return shape->OverlapPoint(Vec2(10, 0) + offset); };

    struct Case {
        const char* pose;
        Vec2 scale;
        float rotation;
        Vec2 inside, outside;
    };
    // Points are offsets from the body at (10, 0). For the quarter turn, the authored point (1.5,
    // 0.5) lands on (-0.5, 1.5). For the doubled pose, (3.5, 2.5) halves to (1.75, 1.25), which
    // lies in the notch of the L.
    const Case cases[] = {
        {"as authored", {1, 1}, 0, {1.5f, 0.5f}, {1.5f, 1.5f}},
        {"mirrored", {-1, 1}, 0, {-1.5f, 0.5f}, {1.5f, 0.5f}},
        {"upside down", {1, -1}, 0, {1.5f, -0.5f}, {1.5f, 0.5f}},
        {"turned a quarter", {1, 1}, 90, {-0.5f, 1.5f}, {1.5f, 0.5f}},
        {"doubled", {2, 2}, 0, {3.5f, 0.5f}, {3.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        // Scale and turn are both set in each row, so nothing carries over, and no Step comes
        // before the query: the shape has to be current at once.
        body->Find("Aim")->SetLocalScale(Vec3(c.scale, 1));
        body->Find("Aim")->SetLocalRotation(c.rotation);
        EXPECT_TRUE(hits(c.inside));
        EXPECT_FALSE(hits(c.outside));
    }

    // The body carries it.
    body->SetPosition(Vec2(20, 0));
    // The child still has its doubled pose, so (23.5, 0.5) less the body's new (20, 0) is the
    // inside point of the last row.
    EXPECT_TRUE(shape->OverlapPoint(Vec2(23.5f, 0.5f)));
    EXPECT_EQ(shape->AttachedRigidbody(), body->GetComponent<Rigidbody2D>());
}

TEST_F(CollidersTest, AColliderOnItsBodysOwnObjectFollowsItsMovesScalesTurnsAndSizes) {
    const Ref<SceneObject> body = Spawn(R"({"name": "Body", "position": [10, 0],
        "components": {"Rigidbody2D": {"bodyType": "Kinematic"}, "BoxCollider2D": {"size": [2, 1]}}})");
    const Ref<BoxCollider2D> box = body->GetComponent<BoxCollider2D>();
    // Each pose is taken from the one before it; the size is set only when it changes, as a new shape is built anew.
    struct Case {
        const char* pose;
        Vec2 position, scale;
        float rotation;
        Vec2 size;
        Vec2 inside, outside;
    };
    // In the turned row the box is 2 * 2 = 4 long and 1 thick. Upright, it spans y from -2 to 2
    // and x from 19.5 to 20.5, so (20.4, 1.9) is inside and (21.9, 0.4), inside one row earlier,
    // is not.
    const Case cases[] = {
        {"as authored", {10, 0}, {1, 1}, 0, {2, 1}, {10.9f, 0.4f}, {10, 0.6f}},
        {"moved", {20, 0}, {1, 1}, 0, {2, 1}, {20.9f, 0.4f}, {10.9f, 0.4f}},
        {"stretched", {20, 0}, {2, 1}, 0, {2, 1}, {21.9f, 0.4f}, {20, 0.6f}},
        {"turned", {20, 0}, {2, 1}, 90, {2, 1}, {20.4f, 1.9f}, {21.9f, 0.4f}},
        {"turned back and moved", {30, 0}, {2, 1}, 0, {2, 1}, {31.9f, 0.4f}, {30.4f, 1.9f}},
        {"made square and unstretched", {30, 0}, {1, 1}, 0, {1, 1}, {30.4f, 0.4f}, {30.6f, 0.4f}},
        {"stretched again", {30, 0}, {2, 1}, 0, {1, 1}, {30.9f, 0.4f}, {31.1f, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        body->SetPosition(c.position);
        body->SetLocalScale(Vec3(c.scale, 1));
        body->SetLocalRotation(c.rotation);
        // Skipping an unchanged size makes the other rows test moves, scales and turns on the
        // shape that already exists.
        if (box->Size() != c.size)
            box->SetSize(c.size);
        Step();
        EXPECT_TRUE(box->OverlapPoint(c.inside));
        EXPECT_FALSE(box->OverlapPoint(c.outside));
    }
}

TEST_F(CollidersTest, ShapesCoverWhatTheirFieldsSay) {
    // The offsets keep the shapes well apart, so a small probe can meet one at most.
    const Ref<SceneObject> shapes = Spawn(R"({"name": "Shapes", "children": [
        {"name": "Box", "components": {"BoxCollider2D": {"size": [2, 1], "offset": [0, 5]}}},
        {"name": "Circle", "components": {"CircleCollider2D": {"radius": 1.5, "offset": [5, 0]}}},
        {"name": "Capsule", "components": {"CapsuleCollider2D": {"size": [1, 4], "offset": [10, 0]}}},
        {"name": "Sideways", "components": {"CapsuleCollider2D": {"size": [4, 1], "direction": "Horizontal", "offset": [15, 0]}}},
        {"name": "Edge", "components": {"EdgeCollider2D": {"points": [[20, 0], [22, 0]], "edgeRadius": 0.25}}}]})");
    struct Case {
        const char* name;
        Vec2 inside, outside;
    };
    // The capsule's outside point tests its round end: (10.45, 1.95) is within the 1 by 4 bounds,
    // but about 0.64 from the end's centre at (10, 1.5), whose radius is 0.5.
    const Case cases[] = {
        {"Box", {0.9f, 5.4f}, {0, 5.6f}},         {"Circle", {6.4f, 0}, {6.1f, 1.1f}},
        {"Capsule", {10, 1.9f}, {10.45f, 1.95f}}, {"Sideways", {16.9f, 0}, {15, 0.6f}},
        {"Edge", {21, 0.2f}, {21, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inside = Physics::OverlapCircle(c.inside, 0.01f);
        // Has to stop the test on failure, since front() on an empty result is undefined.
        ASSERT_EQ(inside.size(), 1u);
        EXPECT_EQ(inside.front(), shapes->Find(c.name)->GetComponent<Collider2D>());
        EXPECT_TRUE(Physics::OverlapCircle(c.outside, 0.01f).empty());
    }
}

TEST_F(CollidersTest, AnEdgeRewrittenEachFrameMayBeEmptyOrOfNoLength) {
    const Ref<SceneObject> dash = Spawn(R"({"name": "Dash", "components": {"EdgeCollider2D": {"isTrigger": true}}})");
    Spawn(R"({"name": "Target", "position": [3, 0], "components": {"CircleCollider2D": {"radius": 0.5}}})");
    const Ref<EdgeCollider2D> edge = dash->GetComponent<EdgeCollider2D>();
    // No points, a single point, and two equal points: none gives a segment with a length.
    for (const std::vector<Vec2>& points : {std::vector<Vec2>{}, {{1, 1}}, {{1, 1}, {1, 1}}}) {
        edge->SetPoints(points);
        Step();
        EXPECT_FALSE(edge->IsInWorld());
    }
    edge->SetPoints({{0, 0}, {4, 0}});
    Step();
    // The new edge runs through the target's centre at (3, 0), which shows that the earlier
    // refusals left the collider usable.
    EXPECT_TRUE(edge->IsTouching(*Scenes::Find("Target")->GetComponent<Collider2D>()));
}

} // namespace Velmora
