/*
 * Checks the physics queries against a small fixed scene: a solid wall, a trigger zone and a solid
 * disc, each on its own layer. The fixture's constructor spawns the three before a test body runs,
 * so expected distances follow from their positions and sizes by hand. Overlap results pass
 * through a helper that turns them into one sorted string, while rays and casts are compared hit
 * by hit. Later tests add a body of their own and change it, to show that queries follow moves,
 * switches and trigger flags, and that a trigger has weight.
 */
#include "Support/GameTest.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora {

class QueriesTest : public GameTest {
protected:
    // A wall on "Walls" at x 4..6, a trigger on "Default" at x -1..1 and a disc on "Enemy" at (0, 5).
    QueriesTest() {
        // Heights matter as much as widths here: the wall spans y -2..2, the zone y -1..1 and the
        // disc y 4..6. Changing a size or position shifts the numbers expected in the tests below.
        Spawn(
            R"({"name": "Wall", "layer": "Walls", "position": [5, 0], "components": {"BoxCollider2D": {"size": [2, 4]}}})");
        Spawn(
            R"({"name": "Zone", "position": [0, 0], "components": {"BoxCollider2D": {"size": [2, 2], "isTrigger": true}}})");
        Spawn(
            R"({"name": "Foe", "layer": "Enemy", "position": [0, 5], "components": {"CircleCollider2D": {"radius": 1}}})");
    }

    // Sorting makes the comparison independent of the order in which a query returns its
    // colliders. No hits give an empty string, and two hits give, for example, "Wall Zone".
    static std::string Names(const std::vector<Ref<Collider2D>>& found) {
        std::vector<std::string> names;
        for (const Ref<Collider2D>& collider : found)
            names.push_back(collider->Name());
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " ") + name;
        return text;
    }
};

TEST_F(QueriesTest, OverlapsFilterByLayerAndTriggers) {
    const QueryFilter all;
    // The second value says whether triggers are included, so this filter drops the zone on any
    // layer.
    const QueryFilter solid{LayerMask::All(), false};
    const QueryFilter walls{LayerMask::Of(Layer::Named("Walls")), true};
    struct Case {
        const char* query;
        std::vector<Ref<Collider2D>> found;
        const char* expected;
    };
    // The circle at (2, 2) with radius 3 touches the disc because their centres are about 3.6
    // apart and the radii add up to 4. The flat box covers x -1..5 and meets zone and wall; turned
    // by 90 degrees it covers only x 1.9..2.1, in the gap between x 1 and x 4. The upright capsule
    // covers y 0.5..4.5, the lying one y 2.25..2.75, which passes between zone and disc.
    const Case cases[] = {
        {"point in the zone", Physics::OverlapPoint({0.5f, 0.5f}, all), "Zone"},
        {"point, no triggers", Physics::OverlapPoint({0.5f, 0.5f}, solid), ""},
        {"point in nothing", Physics::OverlapPoint({2, 2}, all), ""},
        {"circle over all three", Physics::OverlapCircle({2, 2}, 3, all), "Foe Wall Zone"},
        {"circle, walls only", Physics::OverlapCircle({2, 2}, 3, walls), "Wall"},
        {"box turned to reach the wall", Physics::OverlapBox({2, 0}, {6, 0.2f}, 0, all), "Wall Zone"},
        {"box turned away from it", Physics::OverlapBox({2, 0}, {6, 0.2f}, 90, all), ""},
        {"upright capsule", Physics::OverlapCapsule({0, 2.5f}, {0.5f, 4}, CapsuleDirection2D::Vertical, 0, all),
         "Foe Zone"},
        {"lying capsule", Physics::OverlapCapsule({0, 2.5f}, {4, 0.5f}, CapsuleDirection2D::Horizontal, 0, all), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(c.found), c.expected) << c.query;
}

TEST_F(QueriesTest, RaysAndShapeCastsFindTheNearestHitFacingTheCaster) {
    // The ray crosses the zone first, but the filter leaves triggers out, so the hit is the wall's
    // left face at x 4, 9 units from x -5.
    const auto ray = Physics::Raycast({-5, 0}, {1, 0}, Infinity, {LayerMask::All(), false});
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider->Name(), "Wall");
    EXPECT_NEAR(ray->distance, 9, 1e-3f);
    EXPECT_NEAR(ray->point.x, 4, 1e-3f);
    EXPECT_EQ(ray->normal, Vec2(-1, 0));

    // The direction has length 2, yet the zone's edge at x -1 is reported at distance 4, not 2:
    // distances are in world units whatever the length of the direction.
    const auto all = Physics::RaycastAll({-5, 0}, {2, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->Name(), "Zone");
    EXPECT_NEAR(all[0].distance, 4, 1e-3f);
    EXPECT_EQ(all[1].collider->Name(), "Wall");

    // Three units from x -5 end at x -2, short of the zone's edge at x -1.
    EXPECT_FALSE(Physics::Raycast({-5, 0}, {1, 0}, 3));
    EXPECT_FALSE(Physics::Raycast({-5, 0}, {0, 0})) << "no direction";
    // A ray that starts within a collider reports that collider at distance 0.
    const auto inside = Physics::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider->Name(), "Zone");
    EXPECT_EQ(inside->distance, 0);

    // The distance is how far the circle's centre travels: the disc's lowest point is y 4, so the
    // centre stops at 3.5, which is 8.5 from -5. The Enemy mask lets the cast pass through the
    // zone on the way.
    const auto disc = Physics::CircleCast({0, -5}, 0.5f, {0, 1}, 20, {LayerMask::Of(Layer::Named("Enemy")), true});
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->collider->Name(), "Foe");
    EXPECT_NEAR(disc->distance, 8.5f, 0.02f);
    EXPECT_NEAR(disc->normal.y, -1, 1e-3f);

    // The box is half a unit deep ahead of its centre, so it meets the wall's right face at x 6
    // with its centre at 6.5, 3.5 from the start.
    const auto box = Physics::BoxCast({10, 0}, {1, 1}, 0, {-1, 0}, 20, {LayerMask::All(), false});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->collider->Name(), "Wall");
    EXPECT_NEAR(box->distance, 3.5f, 0.02f);
    EXPECT_NEAR(box->normal.x, 1, 1e-3f);
}

TEST_F(QueriesTest, ClosestPointOnAColliderAndOverlapsOfACollider) {
    const Ref<Collider2D> wall = Scenes::Find("Wall")->GetComponent<Collider2D>();
    EXPECT_NEAR(glm::length(wall->ClosestPoint({0, 1}) - Vec2(4, 1)), 0, 0.02f);
    EXPECT_EQ(wall->ClosestPoint({5, 1}), Vec2(5, 1)) << "inside";

    // The probe reaches x -1.5..4.5, touching zone and wall, and is not listed in its own result.
    // It names no layer, so like the zone it is on Default; ignoring Default against Walls then
    // removes just the wall.
    const Ref<SceneObject> probe =
        Spawn(R"({"name": "Probe", "position": [1.5, 0], "components": {"CircleCollider2D": {"radius": 3}}})");
    EXPECT_EQ(Names(Physics::OverlapCollider(*probe->GetComponent<Collider2D>())), "Wall Zone");
    Physics::IgnoreLayerCollision(Layer::Named("Default"), Layer::Named("Walls"));
    EXPECT_EQ(Names(Physics::OverlapCollider(*probe->GetComponent<Collider2D>())), "Zone");
}

TEST_F(QueriesTest, EveryQueryFindsTriggersAndSolidsWhereTheyAreNow) {
    // A dart: a trigger on a body that the physics moves, beside the zone, a trigger standing on its own.
    const Ref<Rigidbody2D> dart = Spawn<Rigidbody2D>(
        R"({"name": "Dart", "position": [-4, 0], "components": {"Rigidbody2D": {"bodyType": "Kinematic"},
            "CircleCollider2D": {"radius": 0.5, "isTrigger": true}}})");
    const Ref<Collider2D> dartShape = dart->GetObject().GetComponent<Collider2D>();
    SceneObject& zone = *Scenes::Find("Zone");
    Step();

    // Each query along a row at height y, left to right; overlaps are listed by name, casts and rays as they come.
    const auto row = [&](float y) {
        // The strips are 16 wide around x 0 and so cover x -8..8, the same stretch the ray and
        // casts start from. The small circle and the point look only at x -4, the dart's column.
        const Vec2 from(-8, y);
        const auto named = [](const auto& hit) { return hit ? std::string(hit->collider->Name()) : std::string(); };
        std::string ray;
        for (const RaycastHit2D& hit : Physics::RaycastAll(from, {1, 0}))
            ray += (ray.empty() ? "" : " ") + hit.collider->Name();
        return std::vector<std::string>{
            ray,
            Names(Physics::OverlapBox({0, y}, {16, 0.4f}, 0)),
            Names(Physics::OverlapCapsule({0, y}, {16, 0.4f}, CapsuleDirection2D::Horizontal, 0)),
            Names(Physics::OverlapCircle({-4, y}, 0.1f)),
            Names(Physics::OverlapPoint({-4, y})),
            named(Physics::CircleCast(from, 0.2f, {1, 0})),
            named(Physics::BoxCast(from, {0.4f, 0.4f}, 0, {1, 0})),
        };
    };
    using Row = std::vector<std::string>;
    // The values stand in the order of the queries in row: ray, box, capsule, small circle, point,
    // circle cast, box cast. The ray lists hits by distance and the overlaps by name, hence "Dart
    // Zone Wall" beside "Dart Wall Zone".
    const Row none{"", "", "", "", "", "", ""};
    const Row dartZoneWall{"Dart Zone Wall", "Dart Wall Zone", "Dart Wall Zone", "Dart", "Dart", "Dart", "Dart"};
    const Row zoneWall{"Zone Wall", "Wall Zone", "Wall Zone", "", "", "Zone", "Zone"};
    const Row wall{"Wall", "Wall", "Wall", "", "", "Wall", "Wall"};
    const Row dartZone{"Dart Zone", "Dart Zone", "Dart Zone", "Dart", "Dart", "Dart", "Dart"};
    const Row dartWall{"Dart Wall", "Dart Wall", "Dart Wall", "Dart", "Dart", "Dart", "Dart"};
    const Row zoneOnly{"Zone", "Zone", "Zone", "", "", "Zone", "Zone"};

    struct Case {
        const char* state;
        std::function<void()> change;
        Row atZero, atMinusThree;
    };
    // The cases build on one another: each change acts on the state the previous one left, so they
    // can't be reordered or run alone. The row at y -3 passes below the wall, whose lower edge is
    // at y -2.
    const Case cases[] = {
        {"standing still", [] {}, dartZoneWall, none},
        {"the dart carried down by steps, the zone teleported down",
         [&] {
             // A step carries a body at most two units.
             for (const float y : {-1.5f, -3.0f}) {
                 dart->MovePosition({-4, y});
                 Step();
             }
             // No step follows this write, so the queries must see the new place without one.
             zone.SetPosition(Vec2(0, -3));
         },
         wall, dartZone},
        {"the dart's object switched off", [&] { dart->GetObject().SetActive(false); }, wall, zoneOnly},
        {"switched on again", [&] { dart->GetObject().SetActive(true); }, wall, dartZone},
        {"its body no longer simulated", [&] { dart->SetSimulated(false); }, wall, zoneOnly},
        {"simulated again, and teleported back up",
         [&] {
             dart->SetSimulated(true);
             dart->GetObject().SetPosition(Vec2(-4, 0));
         },
         dartWall, zoneOnly},
        {"the dart made solid", [&] { dartShape->SetTrigger(false); }, dartWall, zoneOnly},
        {"the zone's collider switched off", [&] { zone.GetComponent<Collider2D>()->SetEnabled(false); }, dartWall,
         none},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(row(0), c.atZero) << c.state;
        EXPECT_EQ(row(-3), c.atMinusThree) << c.state;
    }
    // Made solid, the dart is found by queries that leave the triggers out.
    EXPECT_EQ(Names(Physics::OverlapPoint({-4, 0}, {LayerMask::All(), false})), "Dart");
}

// The push goes straight up through x 20. If the trigger had no mass, the balance point would be
// there too and nothing would turn; its weight at x 22 moves that point to the right.
TEST_F(QueriesTest, ATriggerWeighsInItsBodysBalance) {
    // A disc with a large trigger to its right: pushed at the object's place, below the balance point, it turns.
    const Ref<Rigidbody2D> body = Spawn<Rigidbody2D>(
        R"({"name": "Lopsided", "position": [20, 0], "components": {"Rigidbody2D": {"freezeRotation": false},
            "CircleCollider2D": {"radius": 0.5}},
            "children": [{"name": "Sense", "position": [2, 0],
                          "components": {"CircleCollider2D": {"radius": 1, "isTrigger": true}}}]})");
    body->AddForceAtPosition({0, 10}, {20, 0}, ForceMode2D::Impulse);
    Step();
    EXPECT_LT(body->AngularVelocity(), -1) << "the push passes to the left of the balance point, so it turns clockwise";
}

} // namespace Velmora
