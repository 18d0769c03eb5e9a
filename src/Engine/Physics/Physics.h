#pragma once

#include "Engine/Core/Layer.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Colliders.h"

#include <optional>
#include <vector>

// The plane's physics: a step of Phase::Physics moves the bodies, then reports the contacts that began, go on and
// ended. Between steps, Phase::Interpolation places interpolated bodies' objects. The world has no gravity unless it
// is given some: the game is seen from above.
//
// content/project.json may list pairs of layers whose colliders never meet, in contacts or in queries by a collider:
//     "ignoredLayerCollisions": [["Player", "Water"], ["UI", "Default"]]

namespace Velmora {

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool includeTriggers = true;
};

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    /// Faces the caster.
    Vec2 normal;
    float distance = 0;
};

namespace Physics {

Vec2 Gravity();
void SetGravity(Vec2 gravity);

bool LayersCollide(Layer a, Layer b);
/// Changes the layer matrix for the rest of the run.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);

// Overlap queries answer the colliders in the world that overlap the shape, each once, in no promised order.
// Angles are degrees.
std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, QueryFilter filter = {});
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter = {});
std::vector<Ref<Collider2D>> OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D direction, float angle,
                                            QueryFilter filter = {});
/// The others that overlap it, leaving out those on its own body and those the layer matrix keeps apart.
std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, QueryFilter filter = {});

// Casts find what a point, disc or box meets when moved along `direction` for up to `distance`, nearest first.
// A shape that starts inside a collider meets it at distance 0.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, QueryFilter filter = {});
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity, QueryFilter filter = {});
std::optional<RaycastHit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = Infinity,
                                       QueryFilter filter = {});
std::optional<RaycastHit2D> BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance = Infinity,
                                    QueryFilter filter = {});

} // namespace Physics
} // namespace Velmora
