/*
 * Turns flat ground outlines and blocking shapes into a Detour navigation mesh by way of Recast.
 * BuildNavMesh sizes a grid around the ground, rasterizes it, cuts out the blocks, shrinks the
 * rest by the agent's radius, then traces regions into polygons that CreateMesh packs. Each stage
 * reads the result of the one before, so their order is fixed. A failed step checked by Check
 * throws, while a surface with no polygons left gives null.
 */
#include "Engine/Navigation/NavMeshBuilder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/Owned.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cstring>

namespace Velmora {

namespace {

// The plane is the mesh's floor: x stays x, y becomes z, and every shape lies at height 0.
constexpr float CellHeight = 0.1f;
constexpr float MeshBottom = -1;
constexpr float MeshTop = 1;
constexpr int WalkableHeightCells = 2;
constexpr int WalkableClimbCells = 1;
constexpr float MaxSimplificationError = 1;
// Counted in cells, so its real size follows the cell size: 400 cells of 0.25 cover 25 square
// units.
constexpr int MergeRegionArea = 400;
constexpr int DetailSampleCells = 6;
/// Grids larger than this are refused rather than left to exhaust memory.
constexpr long long MaxCells = 16'000'000;

void Check(bool ok, const char* step) {
    if (!ok)
        throw InvalidOperationError("{} failed", step);
}

void RasterizeGround(rcContext& context, rcHeightfield& field, const std::vector<std::vector<Vec2>>& ground,
                     const rcConfig& config) {
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (const auto& outline : ground) {
        const int base = static_cast<int>(vertices.size() / 3);
        for (const Vec2& point : outline)
            vertices.insert(vertices.end(), {point.x, 0, point.y});
        // Splits the outline into a fan around its first point, which is right only for convex
        // outlines. Four points with base 4 give (4, 5, 6) and (4, 6, 7); fewer than three give no
        // triangle.
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
            triangles.insert(triangles.end(), {base, base + i, base + i + 1});
    }
    // Marks each triangle walkable outright; the ground is flat, so no slope needs testing.
    const std::vector<unsigned char> areas(triangles.size() / 3, RC_WALKABLE_AREA);
    Check(rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3), triangles.data(),
                               areas.data(), static_cast<int>(areas.size()), field, config.walkableClimb),
          "Laying the ground");
}

NavMeshPointer CreateMesh(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const rcConfig& config,
                          float radius) {
    dtNavMeshCreateParams params;
    // Zeroes the inputs not set below, such as the off-mesh connections, so that Detour sees none.
    std::memset(&params, 0, sizeof params);
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = NavAgentHeight;
    params.walkableRadius = radius;
    // Recast counts the climb in cells but Detour wants world units: 1 cell of 0.1 becomes 0.1.
    params.walkableClimb = static_cast<float>(config.walkableClimb) * config.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "Packing the mesh");
    NavMeshPointer mesh(dtAllocNavMesh());
    // On success DT_TILE_FREE_DATA hands `data` to the mesh, which frees it with the tile. On
    // failure it still belongs to this function and must be freed before Check throws.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Check(false, "Opening the mesh");
    }
    return mesh;
}

} // namespace

void NavMeshFree::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshPointer BuildNavMesh(const NavMeshSources& sources) {
    Vec2 low(Infinity), high(-Infinity);
    for (const auto& outline : sources.ground)
        for (const Vec2& point : outline)
            low = glm::min(low, point), high = glm::max(high, point);
    rcConfig config{};
    config.cs = sources.cellSize;
    config.ch = CellHeight;
    config.walkableSlopeAngle = 45;
    config.walkableHeight = WalkableHeightCells;
    config.walkableClimb = WalkableClimbCells;
    // Rounded up so that the clearance is never less than asked: a radius of 0.5 with cells of 0.2
    // gives 3 cells, or 0.6.
    config.walkableRadius = static_cast<int>(std::ceil(sources.agentRadius / config.cs));
    config.maxSimplificationError = MaxSimplificationError;
    config.mergeRegionArea = MergeRegionArea;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * DetailSampleCells;
    config.detailSampleMaxError = config.ch;
    // Leaves two empty cells beyond the ground on each side, so its edges lie inside the grid.
    const float margin = 2 * config.cs;
    const std::array<float, 3> bmin{low.x - margin, MeshBottom, low.y - margin};
    const std::array<float, 3> bmax{high.x + margin, MeshTop, high.y + margin};
    rcVcopy(config.bmin, bmin.data());
    rcVcopy(config.bmax, bmax.data());
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Widened before multiplying, as the product of two large int sizes could overflow and slip
    // under the limit. The test comes before the grid is allocated.
    if (static_cast<long long>(config.width) * config.height > MaxCells)
        throw ArgumentError("{} by {} cells is too fine a grid; give the surface a larger cell size", config.width,
                            config.height);

    // Passing false turns off Recast's logging and timers; failures are told by the return values.
    rcContext context(false);
    Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    Check(rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                              config.ch),
          "Making the grid");
    RasterizeGround(context, *field, sources.ground, config);
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact),
          "Compacting the grid");
    // Walls are cut out before the erosion, so that it keeps the agents' radius from them too.
    for (const auto& outline : sources.blocks) {
        std::vector<float> corners;
        for (const Vec2& point : outline)
            corners.insert(corners.end(), {point.x, 0, point.y});
        // The height range spans the whole grid, so a block removes every walkable cell under its
        // outline. The outline has to be convex here too.
        rcMarkConvexPolyArea(&context, corners.data(), static_cast<int>(outline.size()), MeshBottom, MeshTop,
                             RC_NULL_AREA, *compact);
    }
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "Keeping clear of walls");
    // Region building reads the distance field, so this has to run first.
    Check(rcBuildDistanceField(&context, *compact), "Measuring the walkable area");
    // minRegionArea stays 0 from the initializer, so small islands are not discarded for their
    // size. maxEdgeLen below is 0 likewise, which leaves long edges unsplit.
    Check(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "Finding regions");
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Check(rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
          "Tracing outlines");
    Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    Check(rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "Making polygons");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    Check(rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                                *detail),
          "Adding detail");
    if (polygons->npolys == 0)
        return nullptr;
    // Recast leaves the flags for the caller to fill, and Detour's standard query filter passes
    // over polygons whose flags are 0. Without this step no path would be found.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? WalkablePolygon : 0;
    return CreateMesh(*polygons, *detail, config, sources.agentRadius);
}

} // namespace Velmora
