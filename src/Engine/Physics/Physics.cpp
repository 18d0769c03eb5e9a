/*
 * Answers overlap, ray and shape-cast queries against the Box2D world, and turns shape pieces into
 * the Box2D shapes that both queries and collider fixtures are made of. A world-wide query first
 * syncs the simulation with moved objects, then gathers candidate fixtures by box or ray, drops
 * those its filter excludes and runs an exact test on the rest. Triggers are absent from the broad
 * phase, so they are walked separately. One collider may own several fixtures, so results are
 * reduced to one entry per collider. The collider methods refresh just their own collider instead
 * of syncing the world.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/BoxShapes.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace Velmora {

namespace {

/// Casts without an end stop this far away.
constexpr float MaxCastDistance = 1e5f;
/// The smallest polygon the simulation can hold without welding its corners into a line.
constexpr float MinPolygonArea2 = b2_linearSlop * b2_linearSlop;
// Gives the box around a queried point some area for the candidate search; TestPoint still decides
// on the exact point.
constexpr float PointQueryMargin = 1e-4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Relies on PhysicsWorldImpl::Rebuild, which stores the address of the owning Collider2D in the
// user data of each fixture it makes.
Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool Passes(const Collider2D& collider, const QueryFilter& filter) {
    return filter.layers.Contains(collider.GetObject().GetLayer()) && (filter.includeTriggers || !collider.IsTrigger());
}

/// A trigger's box is widened by this before a query meets it, as the broad phase widens the boxes it holds: the casts
/// count shapes a little apart as met.
constexpr float TriggerQueryMargin = 20 * b2_linearSlop;

b2AABB Widened(b2AABB box) {
    const b2Vec2 margin(TriggerQueryMargin, TriggerQueryMargin);
    box.lowerBound -= margin;
    box.upperBound += margin;
    return box;
}

/// Calls `visit` on each fixture whose box may overlap `box`: the solid ones from the broad phase, then the triggers.
template <class Visit>
void QueryBox(const b2AABB& box, Visit visit) {
    struct Query final : b2QueryCallback {
        Visit* visit;
        bool ReportFixture(b2Fixture* fixture) override {
            (*visit)(*fixture);
            // True asks Box2D to go on; false would end the search at the first candidate.
            return true;
        }
    } query;
    query.visit = &visit;
    Simulation().QueryAABB(&query, box);
    // A trigger's shape reports no children, so it has no proxy for QueryAABB to find. Disabled
    // bodies have no proxies either, which is why the enabled check is needed for triggers alone.
    for (b2Fixture* fixture : TriggerFixtures())
        if (fixture->GetBody()->IsEnabled() && b2TestOverlap(Widened(FixtureBox(*fixture)), box))
            visit(*fixture);
}

// A collider cut into several convex pieces, or a capsule built of three shapes, can be met once
// per fixture.
void AddOnce(std::vector<Ref<Collider2D>>& list, Collider2D& collider) {
    if (std::find(list.begin(), list.end(), &collider) == list.end())
        list.emplace_back(collider);
}

b2AABB BoxOf(const b2Shape& shape, const b2Transform& transform) {
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    return box;
}

// Query shapes are already in world coordinates, so they are placed by the identity. A default
// b2Transform is uninitialised and has to be set.
b2Transform Identity() {
    b2Transform transform;
    transform.SetIdentity();
    return transform;
}

std::vector<Ref<Collider2D>> OverlapPieces(const std::vector<ShapePiece>& pieces, const QueryFilter& filter) {
    // Applies the moves and shape changes queued since the last look; without it the query would
    // meet fixtures at their old places.
    PhysicsWorld::Get().Sync();
    std::vector<Ref<Collider2D>> found;
    const b2Transform origin = Identity();
    for (const ShapePiece& piece : pieces)
        WithSimulationShapes(piece, [&](const b2Shape& shape) {
            QueryBox(BoxOf(shape, origin), [&](b2Fixture& fixture) {
                Collider2D& collider = ColliderOf(fixture);
                // Child index 0 fits triggers too, though their child count is 0: the distance
                // proxy goes by the shape's type and reads the index for chains alone, which are
                // never built here.
                if (Passes(collider, filter) &&
                    b2TestOverlap(&shape, 0, fixture.GetShape(), 0, origin, fixture.GetBody()->GetTransform()))
                    AddOnce(found, collider);
            });
        });
    return found;
}

// The corners run counterclockwise for a positive size: size (2, 1) at the origin, unturned, gives
// (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
ShapePiece BoxPiece(Vec2 center, Vec2 size, float angle) {
    const Affine frame = Affine::From(center, angle, {1, 1});
    const Vec2 half = size / 2.0f;
    return ShapePiece::Polygon({frame.Point({-half.x, -half.y}), frame.Point({half.x, -half.y}),
                                frame.Point({half.x, half.y}), frame.Point({-half.x, half.y})});
}

/// Keeps the nearest hit of each collider, and sorts them nearest first.
void KeepNearest(std::vector<RaycastHit2D>& hits) {
    // Once sorted, the first hit of a collider is its nearest, so the loop below can drop later
    // ones: A at 3, B at 1, A at 2 becomes B at 1, A at 2. The stable sort leaves equal distances
    // in the order they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> kept;
    for (RaycastHit2D& hit : hits)
        if (std::none_of(kept.begin(), kept.end(), [&](const RaycastHit2D& k) { return k.collider == hit.collider; }))
            kept.push_back(std::move(hit));
    hits = std::move(kept);
}

std::optional<RaycastHit2D> Nearest(std::vector<RaycastHit2D> hits) {
    KeepNearest(hits);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// Sweeps a piece already placed in the world. Each simulation shape of the piece is cast by
// itself, and the nearest hit among them wins; `origin` serves only as the point of a hit at
// distance 0.
std::optional<RaycastHit2D> ShapeCast(const ShapePiece& piece, Vec2 origin, Vec2 direction, float distance,
                                      const QueryFilter& filter) {
    PhysicsWorld::Get().Sync();
    const Vec2 along = Normalized(direction);
    // The default distance is infinite, and infinity times a zero component of `along` would be
    // NaN, so the reach is capped before it is multiplied.
    const float reach = std::min(distance, MaxCastDistance);
    const b2Transform start = Identity();
    std::vector<RaycastHit2D> hits;
    WithSimulationShapes(piece, [&](const b2Shape& cast) {
        b2AABB box = BoxOf(cast, start);
        b2AABB end = box;
        end.lowerBound += ToB2(along * reach);
        end.upperBound += ToB2(along * reach);
        // The box now covers the whole sweep: a disc of radius 1 cast from the origin along (1, 0)
        // for 10 searches x from -1 to 11 and y from -1 to 1.
        box.Combine(end);
        QueryBox(box, [&](b2Fixture& fixture) {
            Collider2D& collider = ColliderOf(fixture);
            if (!Passes(collider, filter))
                return;
            const b2Transform& placed = fixture.GetBody()->GetTransform();
            // b2ShapeCast reports no hit for shapes that overlap from the start, so that case is
            // answered first, with a normal pointing back along the cast.
            if (b2TestOverlap(&cast, 0, fixture.GetShape(), 0, start, placed)) {
                hits.push_back({Ref<Collider2D>(collider), origin, -along, 0});
                return;
            }
            b2ShapeCastInput input;
            input.proxyA.Set(fixture.GetShape(), 0);
            input.proxyB.Set(&cast, 0);
            input.transformA = placed;
            input.transformB = start;
            input.translationB = ToB2(along * reach);
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input) || output.lambda > 1)
                return;
            Vec2 normal = Normalized(FromB2(output.normal));
            // Whichever way Box2D's normal points, the result must face the caster: along (1, 0),
            // a normal of (1, 0) becomes (-1, 0).
            if (glm::dot(normal, along) > 0)
                normal = -normal;
            // The distance is how far the shape travels, not how far the point lies from the
            // origin: a disc of radius 1 moving from x = 0 to a wall at x = 5 reports about 4,
            // with a point near x = 5.
            hits.push_back({Ref<Collider2D>(collider), FromB2(output.point), normal, output.lambda * reach});
        });
    });
    return Nearest(std::move(hits));
}

} // namespace

// Calls `use` once per shape, perhaps several times, or not at all for a degenerate piece. The
// shapes live on the stack, so `use` must not keep a reference; creating a fixture clones them.
void WithSimulationShapes(const ShapePiece& piece, const std::function<void(const b2Shape&)>& use) {
    // A shape that is not all finite would poison the simulation's search tree.
    const auto finite = [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (!std::isfinite(piece.radius) || !std::all_of(piece.points.begin(), piece.points.end(), finite))
        return;
    switch (piece.kind) {
    case ShapePiece::Kind::Circle: {
        if (!(piece.radius > 0))
            return;
        b2CircleShape circle;
        circle.m_p = ToB2(piece.points[0]);
        circle.m_radius = piece.radius;
        use(circle);
        return;
    }
    case ShapePiece::Kind::Polygon:
        // Box2D polygons must be convex and hold at most b2_maxPolygonVertices corners, which also
        // bounds the array below.
        for (const auto& corners : ConvexPieces(piece.points, b2_maxPolygonVertices)) {
            // Negative areas fall under this limit as well, so a piece wound the wrong way is
            // skipped; Rebuild turns mirrored polygons round beforehand.
            if (SignedArea2(corners) < MinPolygonArea2)
                continue;
            std::array<b2Vec2, b2_maxPolygonVertices> vertices;
            for (std::size_t i = 0; i < corners.size(); ++i)
                vertices[i] = ToB2(corners[i]);
            b2PolygonShape polygon;
            polygon.Set(vertices.data(), static_cast<int32>(corners.size()));
            // Without a radius of its own the polygon keeps Box2D's default skin.
            if (piece.radius > 0)
                polygon.m_radius = piece.radius;
            use(polygon);
        }
        return;
    case ShapePiece::Kind::Segment: {
        const Vec2 from = piece.points[0], to = piece.points[1];
        // Too short for an edge, so it becomes a disc around `from`. With no radius either, the
        // circle case then yields nothing.
        if (glm::length(to - from) <= b2_linearSlop)
            return WithSimulationShapes(ShapePiece::Circle(from, piece.radius), use);
        if (piece.radius > 0) {
            // A thick segment is a capsule: a box between two discs, which also gives it a mass.
            const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * piece.radius;
            // From (0, 0) to (4, 0) with radius 1, `side` is (0, 1) and the box runs (0, -1), (4,
            // -1), (4, 1), (0, 1), counterclockwise.
            WithSimulationShapes(ShapePiece::Polygon({from - side, to - side, to + side, from + side}), use);
            WithSimulationShapes(ShapePiece::Circle(from, piece.radius), use);
            WithSimulationShapes(ShapePiece::Circle(to, piece.radius), use);
            return;
        }
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(from), ToB2(to));
        use(edge);
        return;
    }
    }
}

// Refreshes the collider if the world exists, but does not create the world just to read bounds.
// The cast drops const because a refresh may rebuild fixtures. Without fixtures, both corners are
// the object's position.
Rect Collider2D::Bounds() const {
    if (PhysicsWorld* world = PhysicsWorld::IfMade())
        world->Refresh(const_cast<Collider2D&>(*this));
    if (fixtures_.empty())
        return {Position2D(), Position2D()};
    b2AABB box = FixtureBox(*fixtures_.front());
    for (const b2Fixture* fixture : fixtures_)
        box.Combine(FixtureBox(*fixture));
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

// A thin segment never holds a point, since Box2D's edge shape answers false to TestPoint; a thick
// one does through its box and discs.
bool Collider2D::OverlapPoint(Vec2 point) const {
    if (PhysicsWorld* world = PhysicsWorld::IfMade())
        world->Refresh(const_cast<Collider2D&>(*this));
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* fixture) { return fixture->TestPoint(ToB2(point)); });
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    // OverlapPoint has to run first: it refreshes the collider, and so may change whether
    // `fixtures_` is empty.
    if (OverlapPoint(point) || fixtures_.empty())
        return point;
    b2CircleShape probe;
    probe.m_radius = 0;
    b2DistanceInput input;
    input.proxyB.Set(&probe, 0);
    input.transformB.Set(ToB2(point), 0);
    // Measures to the outline rather than the core: for a disc of radius 1 at the origin and the
    // point (3, 0), the closest point is (1, 0), where the core alone would give the centre.
    input.useRadii = true;
    Vec2 closest = point;
    float best = Infinity;
    for (const b2Fixture* fixture : fixtures_) {
        input.proxyA.Set(fixture->GetShape(), 0);
        input.transformA = fixture->GetBody()->GetTransform();
        b2SimplexCache cache;
        // An empty cache tells b2Distance to start afresh; a simplex left from another fixture
        // would index the wrong vertices.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance < best) {
            best = output.distance;
            closest = FromB2(output.pointA);
        }
    }
    return closest;
}

std::vector<Ref<Collider2D>> Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    PhysicsWorld::Get().Sync();
    std::vector<Ref<Collider2D>> found;
    b2AABB box;
    box.lowerBound = ToB2(point - Vec2(PointQueryMargin));
    box.upperBound = ToB2(point + Vec2(PointQueryMargin));
    QueryBox(box, [&](b2Fixture& fixture) {
        Collider2D& collider = ColliderOf(fixture);
        if (Passes(collider, filter) && fixture.TestPoint(ToB2(point)))
            AddOnce(found, collider);
    });
    return found;
}

std::vector<Ref<Collider2D>> Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return OverlapPieces({ShapePiece::Circle(center, radius)}, filter);
}

std::vector<Ref<Collider2D>> Physics::OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    return OverlapPieces({BoxPiece(center, size, angle)}, filter);
}

std::vector<Ref<Collider2D>> Physics::OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D direction, float angle,
                                                     QueryFilter filter) {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? size.x : size.y) / 2;
    // A vertical capsule of size (2, 6) has radius 1 and reach 2, so its ends add up to the full
    // height of 6. If it is wider than tall the reach is 0, and the segment case makes it a single
    // disc.
    const float reach = std::max((vertical ? size.y : size.x) / 2 - radius, 0.0f);
    const Vec2 axis = Rotated(vertical ? Vec2(0, reach) : Vec2(reach, 0), angle);
    return OverlapPieces({ShapePiece::Segment(center - axis, center + axis, radius)}, filter);
}

std::vector<Ref<Collider2D>> Physics::OverlapCollider(const Collider2D& collider, QueryFilter filter) {
    std::vector<Ref<Collider2D>> found;
    for (const Ref<Collider2D>& other : OverlapPieces(collider.WorldPieces(), filter)) {
        const Collider2D& c = *other;
        // Two colliders without a rigidbody do not count as sharing one, so static colliders can
        // still find each other.
        const bool sameBody = collider.AttachedRigidbody() && c.AttachedRigidbody() == collider.AttachedRigidbody();
        if (&c != &collider && !sameBody && LayersCollide(collider.GetObject().GetLayer(), c.GetObject().GetLayer()))
            found.push_back(other);
    }
    return found;
}

std::vector<RaycastHit2D> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<RaycastHit2D> hits;
    const Vec2 along = Normalized(direction);
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (along == Vec2() || !(distance >= 0))
        return hits;
    // Box2D's ray misses a circle or polygon it starts inside, so those colliders are added here
    // at distance 0. This call also syncs the world, which the ray cast below depends on.
    for (const Ref<Collider2D>& inside : OverlapPoint(origin, filter))
        hits.push_back({inside, origin, -along, 0});
    const float reach = std::min(distance, MaxCastDistance);
    struct Ray final : b2RayCastCallback {
        std::vector<RaycastHit2D>* hits;
        const QueryFilter* filter;
        float reach;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D& collider = ColliderOf(*fixture);
            if (Passes(collider, *filter))
                hits->push_back({Ref<Collider2D>(collider), FromB2(point), FromB2(normal), fraction * reach});
            // Keeps the ray at full length so that farther fixtures are reported too; returning
            // `fraction` would clip it at this hit.
            return 1;
        }
    } ray;
    ray.hits = &hits;
    ray.filter = &filter;
    ray.reach = reach;
    // Box2D needs a ray of some length, so a distance of 0 reports just the colliders around the
    // origin.
    if (reach > 0) {
        const b2RayCastInput input{ToB2(origin), ToB2(origin + along * reach), 1};
        Simulation().RayCast(&ray, input.p1, input.p2);
        // The triggers are met as the broad phase meets what it holds.
        for (b2Fixture* fixture : TriggerFixtures())
            if (b2RayCastOutput output; fixture->GetBody()->IsEnabled() && fixture->RayCast(&output, input, 0))
                ray.ReportFixture(fixture, (1 - output.fraction) * input.p1 + output.fraction * input.p2, output.normal,
                                  output.fraction);
    }
    // A collider that holds the origin and is hit again through another of its fixtures stays only
    // at distance 0.
    KeepNearest(hits);
    return hits;
}

std::optional<RaycastHit2D> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    return Nearest(RaycastAll(origin, direction, distance, filter));
}

std::optional<RaycastHit2D> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                QueryFilter filter) {
    return ShapeCast(ShapePiece::Circle(origin, radius), origin, direction, distance, filter);
}

std::optional<RaycastHit2D> Physics::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                             QueryFilter filter) {
    return ShapeCast(BoxPiece(origin, size, angle), origin, direction, distance, filter);
}

} // namespace Velmora
