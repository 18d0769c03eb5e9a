#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

// The walkable mesh of the scene, in the plane. NavMeshSurface components say what is walkable and what blocks,
// NavMeshObstacle components cut holes in it, and NavMeshAgent components walk it, avoiding each other, in
// Phase::Navigation. The mesh is built when first needed, and again after a surface or an obstacle comes, goes or
// changes (NavMeshSurface::MarkChanged tells it that a surface's shapes moved); it keeps the agents' radius away from
// every edge.

namespace Velmora {

/// Where a straight walk on the mesh stopped.
struct NavMeshRayHit {
    /// False when the walk reached its end.
    bool blocked = false;
    Vec2 position;
    /// The blocking edge's normal, facing the walker; zero when not blocked.
    Vec2 normal;
    float distance = 0;
};

namespace Navigation {

bool HasMesh();
/// Builds the mesh now rather than when it is next needed.
void Rebuild();

/// The nearest point of the mesh within `maxDistance`.
std::optional<Vec2> SamplePosition(Vec2 position, float maxDistance);
/// Walks from `from`, which must be on the mesh, toward `to`; nullopt when `from` is not on the mesh.
std::optional<NavMeshRayHit> Raycast(Vec2 from, Vec2 to);
/// The corners of the shortest path, both ends included; false, and no corners, when there is none. A goal off
/// the mesh is taken to its nearest point, and a path that cannot reach it goes as near as it can.
bool CalculatePath(Vec2 from, Vec2 to, std::vector<Vec2>& corners);

} // namespace Navigation
} // namespace Velmora
