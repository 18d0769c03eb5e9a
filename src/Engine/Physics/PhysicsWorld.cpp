#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Content/Json.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Project.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxShapes.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/ContactRecord.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <box2d/b2_block_allocator.h>
#include <box2d/box2d.h>

#include <unordered_map>

namespace Velmora {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr int LayerCount = 32;
/// Closer than this, a pose that an object has is taken to be the one the physics gave it.
constexpr float PoseTolerance = 1e-6f;
constexpr float FrameTolerance = 1e-5f;
/// Degrees; the object keeps its angle in [0, 360) while the body's runs on.
constexpr float AngleTolerance = 1e-4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Rigidbody2D* BodyOf(b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
}

bool operator<(Handle a, Handle b) {
    return std::pair(a.index, a.generation) < std::pair(b.index, b.generation);
}

bool FramesMatch(const Affine& a, const Affine& b) {
    const auto near = [](Vec2 p, Vec2 q) { return glm::length(p - q) <= FrameTolerance; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.origin, b.origin);
}

bool IsFinite(Vec2 position, float rotation) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(rotation);
}

/// The frame of an object's body: its place and turn, without its scale.
Affine BodyFrame(const SceneObject& object) {
    return Affine::From(object.Position2D(), object.Rotation(), {1, 1});
}

/// A trigger's shape: the simulation's own, in no part of its broad phase. A trigger never pushes, so the broad phase
/// would only offer pairs of it that are dropped at once; the trigger pass finds its touches, and the queries look at
/// the triggers themselves. It stays among its body's shapes, and adds to the body's mass as any shape does.
template <class Shape>
class TriggerShape final : public Shape {
public:
    explicit TriggerShape(const Shape& shape) : Shape(shape) {}

    b2Shape* Clone(b2BlockAllocator* allocator) const override {
        // The fixture frees it as the plain shape of its type.
        return new (allocator->Allocate(sizeof(Shape))) TriggerShape(*this);
    }
    /// No parts, so no proxies.
    int32 GetChildCount() const override { return 0; }
};
static_assert(sizeof(TriggerShape<b2CircleShape>) == sizeof(b2CircleShape) &&
              sizeof(TriggerShape<b2PolygonShape>) == sizeof(b2PolygonShape) &&
              sizeof(TriggerShape<b2EdgeShape>) == sizeof(b2EdgeShape));

/// Makes the fixture of `def`, whose shape is wrapped as a trigger's when the fixture is a trigger's.
b2Fixture* CreateFixture(b2Body& body, b2FixtureDef def) {
    const auto create = [&]<class Shape>(const Shape& shape) {
        const TriggerShape<Shape> trigger(shape);
        def.shape = &trigger;
        return body.CreateFixture(&def);
    };
    if (!def.isSensor)
        return body.CreateFixture(&def);
    switch (def.shape->GetType()) {
    case b2Shape::e_circle:
        return create(static_cast<const b2CircleShape&>(*def.shape));
    case b2Shape::e_polygon:
        return create(static_cast<const b2PolygonShape&>(*def.shape));
    case b2Shape::e_edge:
        return create(static_cast<const b2EdgeShape&>(*def.shape));
    case b2Shape::e_chain:
    case b2Shape::e_typeCount:
        break;
    }
    return body.CreateFixture(&def);
}

class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const std::array<std::uint32_t, LayerCount>& matrix) : matrix_(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Triggers have their own pass, which also serves the pairs that the simulation never pairs.
        if (a->IsSensor() || b->IsSensor())
            return false;
        const Layer la = ColliderOf(a)->GetObject().GetLayer();
        const Layer lb = ColliderOf(b)->GetObject().GetLayer();
        return (matrix_[la.index] >> lb.index & 1u) != 0;
    }

private:
    const std::array<std::uint32_t, LayerCount>& matrix_;
};

/// Shapes nearer than this count as overlapping, as in the simulation's own test.
constexpr float OverlapTolerance = 10 * b2_epsilon;

/// Whether a circle or polygon holds the whole box; false when it cannot tell.
bool Holds(const b2Fixture& fixture, const b2AABB& box) {
    const b2Transform& transform = fixture.GetBody()->GetTransform();
    const std::array corners{box.lowerBound, b2Vec2(box.upperBound.x, box.lowerBound.y), box.upperBound,
                             b2Vec2(box.lowerBound.x, box.upperBound.y)};
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 centre = b2Mul(transform, circle.m_p);
        return std::all_of(corners.begin(), corners.end(), [&](b2Vec2 corner) {
            return b2DistanceSquared(corner, centre) <= circle.m_radius * circle.m_radius;
        });
    }
    if (shape.GetType() != b2Shape::e_polygon)
        return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    return std::all_of(corners.begin(), corners.end(), [&](b2Vec2 corner) {
        const b2Vec2 local = b2MulT(transform, corner);
        for (int i = 0; i < polygon.m_count; ++i)
            if (b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]) > 0)
                return false;
        return true;
    });
}

/// The general test's answer for two circles, worked out as it does: their centres' distance less each radius.
bool CirclesOverlap(const b2Fixture& a, const b2Fixture& b) {
    const auto& first = static_cast<const b2CircleShape&>(*a.GetShape());
    const auto& second = static_cast<const b2CircleShape&>(*b.GetShape());
    const float distance =
        b2Distance(b2Mul(a.GetBody()->GetTransform(), first.m_p), b2Mul(b.GetBody()->GetTransform(), second.m_p));
    return distance < b2_epsilon || distance - first.m_radius - second.m_radius < OverlapTolerance;
}

/// A fixture as the trigger pass finds it in a step.
struct SweptFixture {
    b2Fixture* fixture;
    b2AABB box;
    /// Whether its shape is a rectangle along the axes, which lies within its box by its rounding.
    bool upright;
};

bool IsUprightRectangle(const b2Fixture& fixture) {
    if (fixture.GetType() != b2Shape::e_polygon || fixture.GetBody()->GetTransform().q.s != 0)
        return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    return polygon.m_count == 4 && std::all_of(polygon.m_normals, polygon.m_normals + 4,
                                               [](b2Vec2 normal) { return normal.x == 0 || normal.y == 0; });
}

/// Boxes that lie this far within an upright rectangle are held by it whatever the rounding of the general test.
constexpr float UprightMargin = 1e-3f;

/// Whether the fixture holds the whole box; false when it cannot tell. An upright rectangle is told from its own box.
bool Holds(const SweptFixture& swept, const b2AABB& box) {
    if (swept.upright) {
        const float inset = swept.fixture->GetShape()->m_radius + UprightMargin;
        const b2Vec2 lower = swept.box.lowerBound + b2Vec2(inset, inset);
        const b2Vec2 upper = swept.box.upperBound - b2Vec2(inset, inset);
        if (lower.x <= box.lowerBound.x && lower.y <= box.lowerBound.y && box.upperBound.x <= upper.x &&
            box.upperBound.y <= upper.y)
            return true;
    }
    return Holds(*swept.fixture, box);
}

/// Whether the two fixtures' shapes overlap. A large area holds most of what it meets whole, which is told from the
/// corners of the other's box far more cheaply than by the general test, and most small shapes are circles.
bool Overlap(const SweptFixture& a, const SweptFixture& b) {
    if (a.fixture->GetType() == b2Shape::e_circle && b.fixture->GetType() == b2Shape::e_circle)
        return CirclesOverlap(*a.fixture, *b.fixture);
    return Holds(a, b.box) || Holds(b, a.box) ||
           b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0, a.fixture->GetBody()->GetTransform(),
                         b.fixture->GetBody()->GetTransform());
}

/// The fixtures in the simulation, for the trigger pass, which finds the pairs whose boxes overlap by sweeping them
/// along x once a step. The fight's triggers are crowded together around large areas that hold them all, where a
/// tree's nodes overlap so much that each query would walk most of it.
class FixtureSweep {
public:
    void Add(b2Fixture& fixture) {
        std::vector<b2Fixture*>& list = ListOf(fixture);
        indexOf_[&fixture] = list.size();
        list.push_back(&fixture);
    }

    void Remove(const b2Fixture& fixture) {
        const auto found = indexOf_.find(&fixture);
        if (found == indexOf_.end())
            return;
        std::vector<b2Fixture*>& list = ListOf(fixture);
        const std::size_t index = found->second;
        indexOf_.erase(found);
        if (index + 1 != list.size()) {
            list[index] = list.back();
            indexOf_[list[index]] = index;
        }
        list.pop_back();
    }

    /// The triggers' fixtures, which the simulation's broad phase does not hold.
    std::span<b2Fixture* const> Triggers() const { return triggers_; }

    /// Calls `visit(a, b)` once for each two fixtures of bodies in the simulation, one of them at least a trigger's, on
    /// layers that `matrix` lets meet, whose boxes overlap or nearly touch.
    template <class Visit>
    void ForEachTriggerOverlap(const std::array<std::uint32_t, LayerCount>& matrix, const Visit& visit) {
        for (std::vector<Span>& spans : layers_)
            spans.clear();
        swept_.clear();
        std::uint32_t present = 0;
        for (const std::vector<b2Fixture*>* list : {&solids_, &triggers_})
            for (b2Fixture* fixture : *list)
                if (fixture->GetBody()->IsEnabled()) {
                    const b2AABB box = FixtureBox(*fixture);
                    const Collider2D& collider = *ColliderOf(fixture);
                    const int layer = collider.GetObject().GetLayer().index;
                    layers_[layer].push_back({box.lowerBound.x, box.upperBound.x + Reach, box.lowerBound.y - Reach,
                                              box.upperBound.y + Reach, static_cast<std::uint32_t>(swept_.size()),
                                              collider.IsTrigger()});
                    swept_.push_back({fixture, box, IsUprightRectangle(*fixture)});
                    present |= 1u << layer;
                }
        for (std::vector<Span>& spans : layers_)
            std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
        // Each layer is swept against itself and against each other layer it meets, and no others: wide senses that
        // meet only the player never pass over the crowd.
        for (int a = 0; a < LayerCount; ++a)
            for (int b = a; b < LayerCount && (present >> a & 1u); ++b)
                if ((present >> b & 1u) && (matrix[a] >> b & 1u))
                    SweepBetween(layers_[a], layers_[b], a == b, [&](const Span& first, const Span& second) {
                        visit(swept_[first.index], swept_[second.index]);
                    });
    }

private:
    /// Boxes this near may hold shapes that the overlap test counts as touching.
    static constexpr float Reach = 2 * OverlapTolerance;
    /// A fixture's box, with where it stands in this step's list and whether its collider is a trigger, which the
    /// sweep asks of every pair.
    struct Span {
        float left, right, bottom, top;
        std::uint32_t index;
        bool trigger;
    };

    /// Both lists sorted by left edge; `same` when they are one list. Each pair is met when the one of its two boxes
    /// whose left edge comes first is swept past the other's.
    template <class Visit>
    static void SweepBetween(const std::vector<Span>& first, const std::vector<Span>& second, bool same,
                             const Visit& visit) {
        const auto meet = [&](const Span& span, const std::vector<Span>& others, std::size_t from) {
            for (std::size_t k = from; k < others.size() && others[k].left <= span.right; ++k) {
                const Span& other = others[k];
                if (other.bottom <= span.top && span.bottom <= other.top && (span.trigger || other.trigger))
                    visit(span, other);
            }
        };
        if (same) {
            for (std::size_t i = 0; i < first.size(); ++i)
                meet(first[i], first, i + 1);
            return;
        }
        for (std::size_t i = 0, j = 0; i < first.size() && j < second.size();) {
            if (first[i].left <= second[j].left)
                meet(first[i++], second, j);
            else
                meet(second[j++], first, i);
        }
    }

    std::vector<b2Fixture*>& ListOf(const b2Fixture& fixture) { return fixture.IsSensor() ? triggers_ : solids_; }

    std::array<std::vector<Span>, LayerCount> layers_;
    std::vector<SweptFixture> swept_;
    std::vector<b2Fixture*> solids_, triggers_;
    /// Where each stands in its list.
    std::unordered_map<const b2Fixture*, std::size_t> indexOf_;
};

} // namespace

struct PhysicsWorldImpl {
    b2World world{b2Vec2(0, 0)};
    std::array<std::uint32_t, LayerCount> matrix;
    LayerFilter filter{matrix};
    std::vector<Ref<Collider2D>> colliders;
    std::vector<Ref<Rigidbody2D>> bodies;
    /// Those that moved or changed place in the tree since the last look.
    std::vector<Ref<Collider2D>> changedColliders;
    std::vector<Ref<Rigidbody2D>> changedBodies;
    ContactRecord contacts;
    std::vector<ShapePiece> pieces;
    FixtureSweep sweep;

    PhysicsWorldImpl() {
        matrix.fill(~0u);
        world.SetAllowSleeping(false);
        world.SetContactFilter(&filter);
        ReadLayerMatrix();
    }

    ~PhysicsWorldImpl() {
        // Components that outlive the world (templates never enter it) must not point into it.
        for (const Ref<Collider2D>& ref : colliders)
            if (Collider2D* collider = ref.Get())
                collider->body_ = nullptr, collider->rider_ = nullptr, collider->fixtures_.clear(),
                collider->registered_ = false;
        for (const Ref<Rigidbody2D>& ref : bodies)
            if (Rigidbody2D* body = ref.Get())
                body->body_ = nullptr, body->riders_ = 0;
    }

    void ReadLayerMatrix() {
        try {
            const Json* ignored = Detail::Project().Find("ignoredLayerCollisions");
            if (!ignored)
                return;
            for (const Json& pair : ignored->AsArray()) {
                const auto& names = pair.AsArray();
                if (names.size() != 2)
                    throw ContentError("each entry names two layers");
                SetCollides(Layer::Named(names[0].AsString()), Layer::Named(names[1].AsString()), false);
            }
        } catch (const std::exception& error) {
            Log::Error("project.json: ignoredLayerCollisions: {}", error.what());
        }
    }

    void SetCollides(Layer a, Layer b, bool collides) {
        const auto set = [&](int row, int column) {
            matrix[row] = collides ? matrix[row] | 1u << column : matrix[row] & ~(1u << column);
        };
        set(a.index, b.index);
        set(b.index, a.index);
    }

    bool Collides(Layer a, Layer b) const { return (matrix[a.index] >> b.index & 1u) != 0; }

    // Bodies.

    b2BodyType TypeOf(const Rigidbody2D& body) const {
        switch (body.bodyType_) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
        }
        return b2_staticBody;
    }

    void CreateBody(Rigidbody2D& body) {
        const SceneObject& object = body.GetObject();
        b2BodyDef def;
        def.type = TypeOf(body);
        if (IsFinite(object.Position2D(), object.Rotation())) {
            def.position = ToB2(object.Position2D());
            def.angle = object.Rotation() * DegreesToRadians;
        } else {
            Log::Error("{}: the body starts at the origin, since its object is at ({}, {}) turned {}", object.Path(),
                       object.Position2D().x, object.Position2D().y, object.Rotation());
        }
        if (IsFinite(body.velocity_, body.angularVelocity_)) {
            def.linearVelocity = ToB2(body.velocity_);
            def.angularVelocity = body.angularVelocity_ * DegreesToRadians;
        }
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        body.body_ = world.CreateBody(&def);
        body.writtenPosition_ = body.previousPosition_ = object.Position2D();
        body.writtenRotation_ = body.previousRotation_ = object.Rotation();
        body.poseChanged_ = false;
        ApplySettings(body);
    }

    void ApplySettings(Rigidbody2D& body) {
        b2Body& b = *body.body_;
        if (b.GetType() != TypeOf(body))
            b.SetType(TypeOf(body));
        b.SetEnabled(body.simulated_);
        b.SetLinearDamping(body.drag_);
        b.SetAngularDamping(body.angularDrag_);
        b.SetGravityScale(body.gravityScale_);
        b.SetFixedRotation(body.freezeRotation_);
        ApplyMass(body);
    }

    /// Box2D's mass follows the shapes' areas; the body's own mass scales it, keeping the shapes' balance.
    static void ApplyMass(Rigidbody2D& body) {
        b2Body& b = *body.body_;
        if (b.GetType() != b2_dynamicBody)
            return;
        b.ResetMassData();
        b2MassData data;
        b.GetMassData(&data);
        const float mass = std::max(body.mass_, b2_epsilon);
        data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
        data.mass = mass;
        b.SetMassData(&data);
    }

    void TeleportIfMoved(Rigidbody2D& body) {
        if (!body.poseChanged_)
            return;
        body.poseChanged_ = false;
        const SceneObject& object = body.GetObject();
        const Vec2 position = object.Position2D();
        const float rotation = object.Rotation();
        if (glm::length(position - body.writtenPosition_) <= PoseTolerance &&
            std::abs(DeltaAngle(body.writtenRotation_, rotation)) <= AngleTolerance)
            return;
        if (!IsFinite(position, rotation)) {
            Log::Error("{}: the body stays where it was, since its object was put at ({}, {}) turned {}",
                       body.GetObject().Path(), position.x, position.y, rotation);
            return;
        }
        body.body_->SetTransform(ToB2(position), rotation * DegreesToRadians);
        body.writtenPosition_ = body.previousPosition_ = position;
        body.writtenRotation_ = body.previousRotation_ = rotation;
    }

    // Colliders.

    /// The body a collider rides: the nearest enabled Rigidbody2D at or above its object.
    static Rigidbody2D* FindBody(const Collider2D& collider) {
        for (const SceneObject* object = &collider.GetObject(); object; object = object->Parent().Get()) {
            Rigidbody2D* found = nullptr;
            object->ForEachComponent<Rigidbody2D>([&](Rigidbody2D& body) {
                if (!found && body.body_)
                    found = &body;
            });
            if (found)
                return found;
        }
        return nullptr;
    }

    void Detach(Collider2D& collider) {
        b2Body* body = collider.body_;
        if (!body)
            return;
        DestroyFixtures(collider);
        if (collider.ownsBody_)
            world.DestroyBody(body);
        else if (Rigidbody2D* owner = BodyOf(body))
            ApplyMass(*owner);
        if (collider.rider_)
            --collider.rider_->riders_;
        collider.body_ = nullptr;
        collider.rider_ = nullptr;
        collider.ownsBody_ = false;
    }

    void Attach(Collider2D& collider) {
        if (Rigidbody2D* body = FindBody(collider)) {
            collider.body_ = body->body_;
            collider.rider_ = body;
            ++body->riders_;
            collider.ownsBody_ = false;
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            collider.body_ = world.CreateBody(&def);
            collider.ownsBody_ = true;
            PlaceOwnBody(collider);
        }
        collider.attachmentChanged_ = false;
        collider.shapeChanged_ = true;
    }

    static void PlaceOwnBody(Collider2D& collider) {
        const SceneObject& object = collider.GetObject();
        if (!IsFinite(object.Position2D(), object.Rotation()))
            return;
        collider.body_->SetTransform(ToB2(object.Position2D()), object.Rotation() * DegreesToRadians);
    }

    /// The collider's object in the frame of the body it rides.
    static Affine FrameOnBody(const Collider2D& collider) {
        const SceneObject& object = collider.GetObject();
        const SceneObject& bodyObject = collider.ownsBody_ ? object : BodyOf(collider.body_)->GetObject();
        return BodyFrame(bodyObject).Inverse() * object.LocalToWorld();
    }

    /// Whether a collider on its body's own object has the turn and axes it had when its frame on the body was last
    /// worked out, in which case that frame, which the caller then made the built one, still holds: moved along by its
    /// body, its frame need not be worked out again. Notes what it has for the next time.
    static bool KeepsFrameOnOwnBody(Collider2D& collider) {
        const SceneObject& object = collider.GetObject();
        const Affine& world = object.LocalToWorld();
        const float rotation = object.Rotation();
        const bool own =
            (collider.ownsBody_ || &BodyOf(collider.body_)->GetObject() == &object) && IsFinite(world.origin, rotation);
        const bool kept = own && rotation == collider.checkedRotation_ && world.x == collider.checkedX_ &&
                          world.y == collider.checkedY_;
        collider.checkedRotation_ = own ? rotation : std::numeric_limits<float>::quiet_NaN();
        collider.checkedX_ = world.x;
        collider.checkedY_ = world.y;
        return kept;
    }

    void DestroyFixtures(Collider2D& collider) {
        for (b2Fixture* fixture : collider.fixtures_) {
            sweep.Remove(*fixture);
            collider.body_->DestroyFixture(fixture);
        }
        collider.fixtures_.clear();
    }

    void Rebuild(Collider2D& collider, const Affine& frame) {
        DestroyFixtures(collider);
        collider.builtFrame_ = frame;
        collider.shapeChanged_ = false;

        pieces.clear();
        collider.BuildPieces(pieces);
        const float scale = std::max(glm::length(frame.x), glm::length(frame.y));
        b2FixtureDef def;
        def.friction = collider.friction_;
        def.restitution = collider.bounciness_;
        def.density = 1;
        def.isSensor = collider.isTrigger_;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        for (ShapePiece& piece : pieces) {
            for (Vec2& point : piece.points)
                point = frame.Point(point);
            piece.radius *= scale;
            if (piece.kind == ShapePiece::Kind::Polygon && SignedArea2(piece.points) < 0)
                std::reverse(piece.points.begin(), piece.points.end());
            WithSimulationShapes(piece, [&](const b2Shape& shape) {
                def.shape = &shape;
                b2Fixture* fixture = CreateFixture(*collider.body_, def);
                collider.fixtures_.push_back(fixture);
                sweep.Add(*fixture);
            });
        }
        if (!collider.ownsBody_)
            ApplyMass(*BodyOf(collider.body_));
    }

    void Refresh(Collider2D& collider) {
        if (!collider.registered_)
            return;
        if (collider.attachmentChanged_ || !collider.body_) {
            Detach(collider);
            Attach(collider);
        } else if (collider.poseChanged_ && collider.ownsBody_) {
            PlaceOwnBody(collider);
        } else if (collider.poseChanged_) {
            TeleportIfMoved(*BodyOf(collider.body_));
        }
        if (!collider.poseChanged_ && !collider.shapeChanged_)
            return;
        collider.poseChanged_ = false;
        if (KeepsFrameOnOwnBody(collider) && !collider.shapeChanged_)
            return;
        const Affine frame = FrameOnBody(collider);
        if (collider.shapeChanged_ || !FramesMatch(frame, collider.builtFrame_))
            Rebuild(collider, frame);
    }

    // Contacts.

    void Found(Collider2D& first, Collider2D& second, bool trigger, Vec2 normalToFirst, Vec2 point) {
        contacts.Found(first, second, trigger, normalToFirst, point, FromB2(first.body_->GetLinearVelocity()),
                       FromB2(second.body_->GetLinearVelocity()));
    }

    static const void* AttachmentOf(const Collider2D& collider) {
        return collider.ownsBody_ ? static_cast<const void*>(&collider.GetObject()) : collider.body_;
    }

    bool MayMeet(const Collider2D& a, const Collider2D& b) const {
        return &a != &b && AttachmentOf(a) != AttachmentOf(b) &&
               Collides(a.GetObject().GetLayer(), b.GetObject().GetLayer());
    }

    void FindSolidTouches() {
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            if (!contact->IsTouching() || !contact->IsEnabled())
                continue;
            Collider2D& a = *ColliderOf(contact->GetFixtureA());
            Collider2D& b = *ColliderOf(contact->GetFixtureB());
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Box2D's normal points from A to B.
            Found(a, b, false, -FromB2(manifold.normal), FromB2(manifold.points[0]));
        }
    }

    void FindTriggerTouches() {
        // Two solid shapes are the simulation's; a trigger pair is kept by the trigger, or by the lower identity of
        // two.
        sweep.ForEachTriggerOverlap(matrix, [&](const SweptFixture& first, const SweptFixture& second) {
            if (first.fixture->GetBody() == second.fixture->GetBody())
                return;
            Collider2D& a = *ColliderOf(first.fixture);
            Collider2D& b = *ColliderOf(second.fixture);
            const bool aKeeps = a.isTrigger_ && (!b.isTrigger_ || !(b.Identity() < a.Identity()));
            Collider2D& trigger = aKeeps ? a : b;
            Collider2D& other = aKeeps ? b : a;
            if (MayMeet(trigger, other) && Overlap(aKeeps ? first : second, aKeeps ? second : first))
                Found(trigger, other, true, {}, trigger.GetObject().Position2D());
        });
    }

    /// Brings the simulation up to date with the objects that moved or changed since it last looked.
    void Sync() {
        for (std::size_t i = 0; i < changedBodies.size(); ++i)
            if (Rigidbody2D* body = changedBodies[i].Get(); body && body->body_)
                TeleportIfMoved(*body);
        changedBodies.clear();
        for (std::size_t i = 0; i < changedColliders.size(); ++i)
            if (Collider2D* collider = changedColliders[i].Get())
                Refresh(*collider);
        changedColliders.clear();
    }

    void Step() {
        Sync();
        for (const Ref<Rigidbody2D>& ref : bodies)
            if (Rigidbody2D* body = ref.Get(); body && body->body_)
                BeforeStep(*body);
        world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
        for (const Ref<Rigidbody2D>& ref : bodies)
            if (Rigidbody2D* body = ref.Get(); body && body->body_)
                AfterStep(*body);
        FindSolidTouches();
        FindTriggerTouches();
        contacts.Conclude();
    }

    void BeforeStep(Rigidbody2D& body) {
        b2Body& b = *body.body_;
        body.previousPosition_ = FromB2(b.GetPosition());
        body.previousRotation_ = b.GetAngle() * RadiansToDegrees;
        if (b.GetType() == b2_staticBody)
            return;
        // A move is a velocity for one step, after which the body's own velocity comes back.
        body.velocity_ = FromB2(b.GetLinearVelocity());
        body.angularVelocity_ = b.GetAngularVelocity();
        if (body.moveTarget_)
            b.SetLinearVelocity(ToB2((*body.moveTarget_ - body.previousPosition_) / Time::FixedDelta));
        if (body.rotationTarget_)
            b.SetAngularVelocity(DeltaAngle(body.previousRotation_, *body.rotationTarget_) * DegreesToRadians /
                                 Time::FixedDelta);
        b2Vec2 velocity = b.GetLinearVelocity();
        velocity.x = body.freezePositionX_ ? 0 : velocity.x;
        velocity.y = body.freezePositionY_ ? 0 : velocity.y;
        b.SetLinearVelocity(velocity);
    }

    void AfterStep(Rigidbody2D& body) {
        b2Body& b = *body.body_;
        if (b.GetType() == b2_staticBody)
            return;
        if (body.moveTarget_)
            b.SetLinearVelocity(ToB2(body.velocity_));
        if (body.rotationTarget_)
            b.SetAngularVelocity(body.angularVelocity_);
        body.moveTarget_.reset();
        body.rotationTarget_.reset();
        if (body.freezePositionX_ || body.freezePositionY_) {
            b2Vec2 position = b.GetPosition();
            position.x = body.freezePositionX_ ? body.previousPosition_.x : position.x;
            position.y = body.freezePositionY_ ? body.previousPosition_.y : position.y;
            b.SetTransform(position, b.GetAngle());
        }
        WritePose(body, FromB2(b.GetPosition()), b.GetAngle() * RadiansToDegrees);
    }

    static void WritePose(Rigidbody2D& body, Vec2 position, float rotation) {
        SceneObject& object = body.GetObject();
        if (position != body.writtenPosition_) {
            object.SetPosition(position);
            body.writtenPosition_ = position;
        }
        if (std::abs(DeltaAngle(body.writtenRotation_, rotation)) > AngleTolerance) {
            object.SetRotation(rotation);
            body.writtenRotation_ = rotation;
        }
    }

    void Interpolate() {
        const float t = Time::StepFraction();
        for (const Ref<Rigidbody2D>& ref : bodies) {
            Rigidbody2D* body = ref.Get();
            if (!body || !body->body_ || body->interpolation_ != RigidbodyInterpolation2D::Interpolate ||
                body->body_->GetType() == b2_staticBody)
                continue;
            TeleportIfMoved(*body);
            const b2Body& b = *body->body_;
            const float rotation =
                body->previousRotation_ + DeltaAngle(body->previousRotation_, b.GetAngle() * RadiansToDegrees) * t;
            WritePose(*body, LerpUnclamped(body->previousPosition_, FromB2(b.GetPosition()), t), rotation);
        }
    }
};

namespace {
EngineLocal<PhysicsWorld> physicsWorld;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {
    Engine::At(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
    Engine::At(Phase::Interpolation).Subscribe(this, &PhysicsWorld::Interpolate);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return *physicsWorld;
}

PhysicsWorld* PhysicsWorld::IfMade() {
    return physicsWorld.IfMade();
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.registered_)
        return;
    collider.registered_ = true;
    collider.attachmentChanged_ = collider.shapeChanged_ = collider.poseChanged_ = true;
    ++collider.epoch_;
    impl_->colliders.emplace_back(collider);
    impl_->Refresh(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.registered_)
        return;
    impl_->contacts.End(collider);
    impl_->Detach(collider);
    collider.registered_ = false;
    std::erase(impl_->colliders, Ref<Collider2D>(collider));
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (body.body_)
        return;
    impl_->CreateBody(body);
    impl_->bodies.emplace_back(body);
    for (const Ref<Collider2D>& ref : impl_->colliders)
        if (Collider2D* collider = ref.Get(); collider && collider->GetObject().IsChildOf(body.GetObject())) {
            collider->attachmentChanged_ = true;
            impl_->Refresh(*collider);
        }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    if (!body.body_)
        return;
    body.velocity_ = FromB2(body.body_->GetLinearVelocity());
    body.angularVelocity_ = body.body_->GetAngularVelocity() * RadiansToDegrees;
    std::vector<Collider2D*> riders;
    for (std::size_t i = 0; i < impl_->colliders.size() && body.riders_ > 0; ++i)
        if (Collider2D* collider = impl_->colliders[i].Get(); collider && collider->body_ == body.body_) {
            impl_->Detach(*collider);
            collider->attachmentChanged_ = true;
            riders.push_back(collider);
        }
    impl_->world.DestroyBody(body.body_);
    body.body_ = nullptr;
    std::erase(impl_->bodies, Ref<Rigidbody2D>(body));
    for (Collider2D* collider : riders)
        impl_->Refresh(*collider);
}

void PhysicsWorld::MarkChanged(Collider2D& collider) {
    impl_->changedColliders.emplace_back(collider);
}

void PhysicsWorld::MarkChanged(Rigidbody2D& body) {
    impl_->changedBodies.emplace_back(body);
}

void PhysicsWorld::Refresh(Collider2D& collider) {
    impl_->Refresh(collider);
}

void PhysicsWorld::Refresh(Rigidbody2D& body) {
    if (!body.body_)
        return;
    impl_->TeleportIfMoved(body);
    impl_->ApplySettings(body);
}

void PhysicsWorld::SyncPose(Rigidbody2D& body) {
    if (body.body_)
        impl_->TeleportIfMoved(body);
}

bool PhysicsWorld::AreTouching(const Collider2D& a, const Collider2D& b) const {
    return impl_->contacts.AreTouching(a, b);
}

void PhysicsWorld::Step() {
    impl_->Step();
}

void PhysicsWorld::Interpolate() {
    impl_->Interpolate();
}

void PhysicsWorld::Sync() {
    impl_->Sync();
}

b2World& Simulation() {
    return PhysicsWorld::Get().Inner().world;
}

std::span<b2Fixture* const> TriggerFixtures() {
    return PhysicsWorld::Get().Inner().sweep.Triggers();
}

b2AABB FixtureBox(const b2Fixture& fixture) {
    if (!fixture.IsSensor())
        return fixture.GetAABB(0);
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

// The layer matrix, here beside the filter that reads it.

bool Physics::LayersCollide(Layer a, Layer b) {
    return PhysicsWorld::Get().Inner().Collides(a, b);
}

void Physics::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    PhysicsWorldImpl& impl = PhysicsWorld::Get().Inner();
    impl.SetCollides(a, b, !ignore);
    for (b2Body* body = impl.world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
}

Vec2 Physics::Gravity() {
    return FromB2(Simulation().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    Simulation().SetGravity(ToB2(gravity));
}

} // namespace Velmora
