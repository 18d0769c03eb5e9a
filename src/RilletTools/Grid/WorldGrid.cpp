/*
 * Converts between world positions and cell coordinates through the grid object's transform and
 * `scale`, and answers chequer and bounds questions in cell coordinates. With the default scale of
 * 0.5 and an unrotated, unscaled grid at the origin, (1.3, -0.2) becomes (2.6, -0.4), floors to
 * cell (2, -1), and that cell's centre (2.5, -0.5) maps back to (1.25, -0.25). EditorSnapToGrid
 * applies this round trip to its own object.
 */
#include "RilletTools/Grid/WorldGrid.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

#include <cmath>

namespace Velmora::RilletTools {

namespace {
constexpr Vec2 HalfCell{0.5f, 0.5f};

float Snap(float value, WorldGridSnapMode mode) {
    switch (mode) {
    case WorldGridSnapMode::None:
        return value;
    case WorldGridSnapMode::Tile:
    case WorldGridSnapMode::Floor:
        // Floor rather than truncation keeps cells equally wide across zero: -0.4 belongs to cell
        // -1, not to cell 0.
        return std::floor(value);
    case WorldGridSnapMode::Ceil:
        return std::ceil(value);
    case WorldGridSnapMode::Round:
        return std::nearbyint(value);
    }
    // Each known mode returns above, so only a number outside the enum gets here.
    throw NotImplementedError("Grid snap mode {} is not implemented", static_cast<int>(mode));
}
} // namespace

Vec2 WorldGrid::WorldToGrid(Vec3 position, SnapMode snapMode) const {
    const Vec2 local = GetObject().LocalToWorld().Inverse().Point(Vec2(position));
    return {Snap(local.x / scale.x, snapMode), Snap(local.y / scale.y, snapMode)};
}

Vec3 WorldGrid::GridToWorld(Vec2 coordinates, PlaceMode placeMode) const {
    if (placeMode == PlaceMode::TileCenter)
        coordinates += HalfCell;
    else if (placeMode != PlaceMode::Axis)
        throw NotImplementedError("Grid place mode {} is not implemented", static_cast<int>(placeMode));
    // The offset is transformed as a direction, without the object's translation, which is why the
    // origin is added afterwards.
    const Vec2 v = GetObject().LocalToWorld().Vector(coordinates);
    const Vec3 origin = Origin();
    return {origin.x + v.x * scale.x, origin.y + v.y * scale.y, origin.z};
}

WorldGrid::Pattern WorldGrid::GridPattern(Vec2 coordinates) const {
    const int sum = static_cast<int>(std::trunc(coordinates.x)) + static_cast<int>(std::trunc(coordinates.y));
    // The remainder of a negative odd sum is -1 in C++, so without abs a cell such as (-1, 0)
    // would come out light instead of dark.
    return std::abs(sum) % 2 == 1 ? Pattern::Dark : Pattern::Light;
}

bool WorldGrid::IsInGrid(Vec2 coordinates) const {
    return coordinates.x > static_cast<float>(topLeft.x) && coordinates.x < static_cast<float>(bottomRight.x) &&
           coordinates.y < static_cast<float>(topLeft.y) && coordinates.y > static_cast<float>(bottomRight.y);
}

// Only the editor snaps; the running game never does.
void EditorSnapToGrid::Start() {
    SetEnabled(false);
}

// The result also takes the grid's z, so an object's own depth is lost. Without a grid the object
// stays where it is.
void EditorSnapToGrid::Update() {
    if (grid)
        GetObject().SetPosition(grid->SnapToWorld(Position()));
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::EditorSnapToGrid;
using RilletTools::WorldGrid;

VELMORA_TYPE(WorldGrid, MonoBehaviour) {
    type.Field("scale", &WorldGrid::scale);
    type.Field("topLeft", &WorldGrid::topLeft);
    type.Field("bottomRight", &WorldGrid::bottomRight);
}
VELMORA_TYPE(EditorSnapToGrid, MonoBehaviour) {
    type.Field("grid", &EditorSnapToGrid::grid);
}
} // namespace Velmora
