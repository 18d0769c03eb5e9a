#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <vector>

class dtNavMesh;

namespace Velmora {

/// What the walkable mesh is made from, in world coordinates: convex outlines of the ground and of what blocks it.
struct NavMeshSources {
    std::vector<std::vector<Vec2>> ground;
    std::vector<std::vector<Vec2>> blocks;
    /// How far the mesh keeps from blocks and from the ground's edge.
    float agentRadius = 0;
    float cellSize = Infinity;
};

/// The flag of polygons that agents may walk.
inline constexpr unsigned short WalkablePolygon = 1;
/// Agents stand this tall; the plane has no height, so it only has to fit the mesh's own.
inline constexpr float NavAgentHeight = 2;

struct NavMeshFree {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPointer = std::unique_ptr<dtNavMesh, NavMeshFree>;

/// Builds the mesh; null when no ground is left. Throws when a stage fails or the grid would be too fine.
NavMeshPointer BuildNavMesh(const NavMeshSources& sources);

} // namespace Velmora
